/*
 * Keeps the context's copies of textures, made or renewed when they are bound. Bind compares
 * revisions, and Upload multiplies changed pixels by alpha before sending them; a render target
 * gets a framebuffer instead of pixels. Copies are keyed by a weak reference to the texture's
 * identity, so one outlives its texture until FreeOrphans or the destructor deletes it.
 */
#include "platform/desktop/gl_textures.h"

#include <algorithm>
#include <array>

#include "platform/base/error.h"
#include "platform/base/format.h"

namespace platform {
namespace {

Color32 TimesAlpha(Color32 color) {
  if (color.a == 255) return color;
  const auto scale = [&](int channel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
  };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Color32 OverAlpha(Color32 color) {
  // Without alpha there is no colour to recover, and the division below would be by zero.
  if (color.a == 0) return {};
  const auto scale = [&](int channel) {
    // This undoes TimesAlpha up to rounding: 100 at alpha 128 gives (25500 + 64) / 128 = 199. A
    // channel greater than its alpha would pass 255, hence the limit.
    return static_cast<std::uint8_t>(std::min((channel * 255 + color.a / 2) / color.a, 255));
  };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

/// Averages the rows of a picture down to half their length, and gives them as columns, so that
/// two calls make the next mipmap.
std::vector<Color32> HalveAndTranspose(const std::vector<Color32>& pixels, int width) {
  const int height = static_cast<int>(pixels.size()) / width, half = std::max(width / 2, 1);
  std::vector<Color32> halved(static_cast<std::size_t>(half) * height);
  for (int y = 0; y < height; ++y) {
    // A row of 5 becomes 2 pixels: the first weighs old pixels 0, 1 and 2 by 2, 2, 1, and the
    // second weighs 2, 3 and 4 by 1, 2, 2. Each old pixel thus counts for 2 in all, and the
    // picture does not shift.
    for (int x = 0; x < half; ++x) {
      // In a row of odd length, each new pixel covers one old one and a share of both neighbours.
      const auto weights = width % 2 ? std::array{half - x, half, x + 1} : std::array{1, 1, 0};
      const int total = weights[0] + weights[1] + weights[2];
      const auto mix = [&](std::uint8_t Color32::*channel) {
        int sum = total / 2;
        for (int tap = 0; tap < 3; ++tap) {
          // The limit matters for the unused third tap at the end of an even row, and for a row of
          // one pixel, which is averaged with itself.
          sum += weights[tap] * (pixels[y * width + std::min(2 * x + tap, width - 1)].*channel);
        }
        return static_cast<std::uint8_t>(sum / total);
      };
      halved[x * height + y] = {mix(&Color32::r), mix(&Color32::g), mix(&Color32::b),
                                mix(&Color32::a)};
    }
  }
  return halved;
}

}  // namespace

GlTextures::~GlTextures() {
  // A render target's name is 0, which glDeleteTextures ignores; its framebuffer goes with the
  // map.
  for (const auto& [identity, copy] : copies_) gl_.glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const Ref<Texture>& texture) {
  if (const auto* target = dynamic_cast<const RenderTarget*>(texture.Get())) {
    return gl_.glBindTexture(GL_TEXTURE_2D, Framebuffer(*target).texture());
  }
  // White leaves the vertex and material colours as they are, so a batch without a texture needs
  // no program of its own.
  if (!white_) {
    white_ = MakeAsset<Texture2D>(1, 1);
    white_->SetPixel(0, 0, Color::White());
  }
  const Texture2D& pixels = texture ? dynamic_cast<const Texture2D&>(*texture) : *white_;
  Copy& copy = copies_[pixels.Identity()];
  if (!copy.name) gl_.glGenTextures(1, &copy.name);
  gl_.glBindTexture(GL_TEXTURE_2D, copy.name);
  // A new copy has no revision, which differs from any number, so its first binding uploads.
  if (copy.revision != pixels.Revision()) Upload(pixels, copy);
}

GLuint GlTextures::FramebufferOf(const RenderTarget& target) {
  return Framebuffer(target).handle();
}

std::vector<Color32> GlTextures::ReadPixels(const RenderTarget& target) {
  std::vector<Color32> pixels(static_cast<std::size_t>(target.Width()) * target.Height());
  gl_.glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  // Four bytes a pixel suit OpenGL's default row alignment, so the rows arrive without padding.
  gl_.glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::ranges::transform(pixels, pixels.begin(), OverAlpha);
  return pixels;
}

bool GlTextures::HasOrphans() const {
  return std::ranges::any_of(copies_, [](const auto& entry) { return entry.first.expired(); });
}

void GlTextures::FreeOrphans() {
  // Keys are ordered by owner, which does not change on expiry, so an expired key keeps its place
  // and is not mistaken for a newer texture at the same address.
  std::erase_if(copies_, [this](const auto& entry) {
    const bool isOrphan = entry.first.expired();
    if (isOrphan) gl_.glDeleteTextures(1, &entry.second.name);
    return isOrphan;
  });
}

QOpenGLFramebufferObject& GlTextures::Framebuffer(const RenderTarget& target) {
  Copy& copy = copies_[target.Identity()];
  if (copy.framebuffer) return *copy.framebuffer;

  auto made = std::make_unique<QOpenGLFramebufferObject>(target.Width(), target.Height(),
                                                         QOpenGLFramebufferObject::Depth);
  if (!made->bind()) {
    throw NotSupportedError(
        Format("The display cannot draw into {0} x {1} pixels", target.Width(), target.Height()));
  }
  gl_.glBindTexture(GL_TEXTURE_2D, made->texture());
  SetSampling(GL_LINEAR);
  // The scissor box would limit the clear. A target that is read before it is drawn on must be
  // transparent, not undefined.
  gl_.glDisable(GL_SCISSOR_TEST);
  gl_.glClearColor(0, 0, 0, 0);
  gl_.glClear(GL_COLOR_BUFFER_BIT);
  // Stored last, so that after a failure the next call tries again.
  copy.framebuffer = std::move(made);
  return *copy.framebuffer;
}

void GlTextures::Upload(const Texture2D& texture, Copy& copy) {
  staging_.resize(texture.Pixels().size());
  std::ranges::transform(texture.Pixels(), staging_.begin(), TimesAlpha);
  UploadLevel(0, texture.Size(), staging_);

  // Mipmaps would blur glyphs, and cost a video more in each frame than they are worth.
  const bool isStillPicture =
      !copy.revision && texture.Format() != TextureFormat::Alpha8 && staging_.size() > 1;
  // The revision is empty at the first upload alone. A picture that changes later drops to
  // GL_LINEAR, which ignores its outdated smaller levels. ES 2 needs an extension for mipmaps of
  // sizes that are not powers of two.
  const bool hasMipmaps =
      isStillPicture && gl_.hasOpenGLFeature(QOpenGLFunctions::NPOTTextureRepeat);
  if (hasMipmaps) UploadMipmaps(texture.Size(), staging_);
  SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  copy.revision = texture.Revision();
}

// Mesa's software driver takes 90 ms to prepare for its first glGenerateMipmap.
void GlTextures::UploadMipmaps(Vector2Int size, std::vector<Color32> pixels) {
  // The levels must go down to 1 x 1, or the texture is incomplete and does not sample properly.
  for (int level = 1; pixels.size() > 1; ++level) {
    // For 8 x 4, the first call gives 4 columns of 4 pixels, and the second halves those and turns
    // the picture back, to 4 x 2.
    pixels = HalveAndTranspose(HalveAndTranspose(pixels, size.x), size.y);
    size = {std::max(size.x / 2, 1), std::max(size.y / 2, 1)};
    UploadLevel(level, size, pixels);
  }
}

void GlTextures::UploadLevel(int level, Vector2Int size, const std::vector<Color32>& pixels) {
  gl_.glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   pixels.data());
}

void GlTextures::SetSampling(GLint whenScaledDown) {
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, whenScaledDown);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // ES 2 cannot repeat sizes that are not powers of two without an extension, and repeating is the
  // default.
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace platform
