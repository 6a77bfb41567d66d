#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLWidget>

#include "platform/desktop/gl_programs.h"
#include "platform/desktop/gl_textures.h"
#include "platform/graphics/render_device.h"

namespace platform {

/// Draws with the part of OpenGL that ES 2 has.
class GlRenderDevice final : public RenderDevice {
 public:
  /// The screen must have its context, keep its picture between paints, and outlive the device.
  explicit GlRenderDevice(QOpenGLWidget& screen);
  ~GlRenderDevice() override;

  void Present(const DrawList& list) override;
  void Draw(const DrawList& list, RenderTarget& target) override;
  std::vector<Color32> ReadPixels(RenderTarget& target) override;

  /// Gives back the memory of textures that have gone.
  void FreeUnusedTextures();
  std::size_t TextureCount() const { return textures_.Count(); }

 private:
  /// `target` is null for the screen.
  void DrawOn(const RenderTarget* target, const DrawList& list);
  void Clear(Color color);
  void UploadTriangles(const DrawList& list);
  void DrawBatch(const Batch& batch, Vector2Int surfaceSize);

  QOpenGLWidget& screen_;
  QOpenGLFunctions& gl_;
  GlPrograms programs_{gl_};
  GlTextures textures_{gl_};
  QOpenGLBuffer vertices_{QOpenGLBuffer::VertexBuffer}, indices_{QOpenGLBuffer::IndexBuffer};
};

}  // namespace platform
