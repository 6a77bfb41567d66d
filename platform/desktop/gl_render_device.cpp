/*
 * Draws lists of batches into the window's framebuffer or a render target. DrawOn first brings the
 * textures up to date, then binds the framebuffer, clears it, uploads all triangles once and draws
 * the batches in order as ranges of that one index buffer. The screen's context is made current at
 * each entry that touches OpenGL, since Qt may have switched to another.
 */
#include "platform/desktop/gl_render_device.h"

#include <QOpenGLContext>
#include <algorithm>
#include <cmath>
#include <cstddef>

namespace platform {
namespace {

// NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes offsets into its buffers as pointers.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class T>
void Fill(QOpenGLBuffer& buffer, std::span<const T> items) {
  // Creating a buffer needs a current context, so it waits for the first use. The buffer stays
  // bound, as the attribute pointers and the draw calls need.
  if (!buffer.isCreated()) buffer.create();
  buffer.setUsagePattern(QOpenGLBuffer::StreamDraw);
  buffer.bind();
  buffer.allocate(items.data(), static_cast<int>(items.size_bytes()));
}

/// The pixels of a surface whose centres lie in `area`.
QRect PixelsIn(Rect area, Vector2Int surfaceSize) {
  // Pixel i has its centre at i + 0.5, so rounding picks the right edges: from 2.4 to 5.6 gives 2
  // and 6, which are pixels 2 to 5. Limiting comes before the conversion, so a huge value cannot
  // overflow the integer.
  const auto edge = [](float at, int limit) {
    return at > 0 ? static_cast<int>(std::lround(std::min(at, static_cast<float>(limit)))) : 0;
  };
  const int left = edge(area.x, surfaceSize.x), bottom = edge(area.y, surfaceSize.y);
  // An area outside the surface gets size 0, as glScissor rejects negative sizes.
  return {left, bottom, std::max(edge(area.Max().x, surfaceSize.x) - left, 0),
          std::max(edge(area.Max().y, surfaceSize.y) - bottom, 0)};
}

}  // namespace

GlRenderDevice::GlRenderDevice(QOpenGLWidget& screen)
    : screen_(screen), gl_(*screen.context()->functions()) {}

// The members free what they hold in the context.
GlRenderDevice::~GlRenderDevice() { screen_.makeCurrent(); }

void GlRenderDevice::Present(const DrawList& list) {
  DrawOn(nullptr, list);
  screen_.update();
}

void GlRenderDevice::Draw(const DrawList& list, RenderTarget& target) { DrawOn(&target, list); }

std::vector<Color32> GlRenderDevice::ReadPixels(RenderTarget& target) {
  screen_.makeCurrent();
  return textures_.ReadPixels(target);
}

void GlRenderDevice::FreeUnusedTextures() {
  // This needs no context, so a frame without orphans is spared the switch.
  if (!textures_.HasOrphans()) return;
  screen_.makeCurrent();
  textures_.FreeOrphans();
}

void GlRenderDevice::DrawOn(const RenderTarget* target, const DrawList& list) {
  screen_.makeCurrent();
  // Making a texture's copy disturbs the bindings, so all are made before the drawing starts.
  for (const Batch& batch : list.Batches()) textures_.Bind(batch.stamp.texture);
  // The widget draws into a framebuffer of its own, which Qt replaces on a resize, so it is asked
  // for each time.
  gl_.glBindFramebuffer(GL_FRAMEBUFFER, target ? textures_.FramebufferOf(*target)
                                               : screen_.defaultFramebufferObject());
  gl_.glViewport(0, 0, list.Size().x, list.Size().y);
  if (std::optional<Color> background = list.Background()) {
    // The window stays opaque. Red at alpha 0.5 clears the screen to full red, but a target to 0.5
    // red at alpha 0.5.
    if (!target) background->a = 1;
    Clear(*background);
  }

  gl_.glEnable(GL_BLEND);
  // Sources are already multiplied by alpha, so they are added whole: white at alpha 0.5 arrives
  // as 0.5 and makes 0.5 over black.
  gl_.glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // At equal depth the later batch wins.
  gl_.glDepthFunc(GL_LEQUAL);
  UploadTriangles(list);
  for (const Batch& batch : list.Batches()) {
    if (batch.resetsDepth) {
      // The scissor box limits glClear too, so the clip of the batch before would leave old depth
      // outside it.
      gl_.glDisable(GL_SCISSOR_TEST);
      gl_.glClear(GL_DEPTH_BUFFER_BIT);
    }
    // A camera may well see its own picture, but OpenGL cannot read what it is writing.
    if (!target || batch.stamp.texture.Get() != target) DrawBatch(batch, list.Size());
  }
  gl_.glDisable(GL_SCISSOR_TEST);
  // The window is put together in another context.
  gl_.glFlush();
}

void GlRenderDevice::Clear(Color color) {
  gl_.glDisable(GL_SCISSOR_TEST);
  gl_.glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  gl_.glClear(GL_COLOR_BUFFER_BIT);
}

void GlRenderDevice::UploadTriangles(const DrawList& list) {
  Fill(vertices_, list.Vertices());
  Fill(indices_, list.Indices());
  const auto describe = [this](GLuint attribute, GLint count, GLenum type, std::size_t offset) {
    gl_.glEnableVertexAttribArray(attribute);
    // The normalising flag is on for the colour alone, whose bytes 0 to 255 become 0 to 1. The
    // position's missing fourth component reads as 1.
    gl_.glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              Offset(offset));
  };
  describe(kPositionAttribute, 3, GL_FLOAT, offsetof(Vertex, position));
  describe(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  describe(kUvAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void GlRenderDevice::DrawBatch(const Batch& batch, Vector2Int surfaceSize) {
  const auto setTest = [this](GLenum test, bool isOn) {
    isOn ? gl_.glEnable(test) : gl_.glDisable(test);
  };
  // With the test off OpenGL writes no depth either, so such a batch cannot hide later ones.
  setTest(GL_DEPTH_TEST, batch.projection.depth == Depth::Tested);
  setTest(GL_SCISSOR_TEST, batch.brush.clip.has_value());
  if (batch.brush.clip) {
    const QRect box = PixelsIn(*batch.brush.clip, surfaceSize);
    gl_.glScissor(box.x(), box.y(), box.width(), box.height());
  }
  textures_.Bind(batch.stamp.texture);
  programs_.Use(batch);
  // The offset is in bytes: a batch that starts at index 6 begins at byte 24.
  gl_.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                     Offset(batch.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace platform
