#include "platform/desktop/gl_textures.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/format.h"

namespace platform {
namespace {

Color32 TimesAlpha(Color32 color) {
  if (color.a == 255) return color;
  const auto scale = [&](int channel) {
    return static_cast<std::uint8_t>((channel * color.a + 127) / 255);
  };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Color32 OverAlpha(Color32 color) {
  if (color.a == 0) return {};
  const auto scale = [&](int channel) {
    return static_cast<std::uint8_t>(std::min((channel * 255 + color.a / 2) / color.a, 255));
  };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

}  // namespace

GlTextures::~GlTextures() {
  for (const auto& [identity, copy] : copies_) gl_.glDeleteTextures(1, &copy.name);
}

void GlTextures::Bind(const Ref<Texture>& texture) {
  if (const auto* target = dynamic_cast<const RenderTarget*>(texture.Get())) {
    return gl_.glBindTexture(GL_TEXTURE_2D, Framebuffer(*target).texture());
  }
  if (!white_) {
    white_ = MakeAsset<Texture2D>(1, 1);
    white_->SetPixel(0, 0, Color::White());
  }
  const Texture2D& pixels = texture ? dynamic_cast<const Texture2D&>(*texture) : *white_;
  Copy& copy = copies_[pixels.Identity()];
  if (!copy.name) gl_.glGenTextures(1, &copy.name);
  gl_.glBindTexture(GL_TEXTURE_2D, copy.name);
  if (copy.revision != pixels.Revision()) Upload(pixels, copy);
}

GLuint GlTextures::FramebufferOf(const RenderTarget& target) {
  return Framebuffer(target).handle();
}

std::vector<Color32> GlTextures::ReadPixels(const RenderTarget& target) {
  std::vector<Color32> pixels(static_cast<std::size_t>(target.Width()) * target.Height());
  gl_.glBindFramebuffer(GL_FRAMEBUFFER, FramebufferOf(target));
  gl_.glReadPixels(0, 0, target.Width(), target.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  std::ranges::transform(pixels, pixels.begin(), OverAlpha);
  return pixels;
}

bool GlTextures::HasOrphans() const {
  return std::ranges::any_of(copies_, [](const auto& entry) { return entry.first.expired(); });
}

void GlTextures::FreeOrphans() {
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
  gl_.glDisable(GL_SCISSOR_TEST);
  gl_.glClearColor(0, 0, 0, 0);
  gl_.glClear(GL_COLOR_BUFFER_BIT);
  copy.framebuffer = std::move(made);
  return *copy.framebuffer;
}

void GlTextures::Upload(const Texture2D& texture, Copy& copy) {
  staging_.resize(texture.Pixels().size());
  std::ranges::transform(texture.Pixels(), staging_.begin(), TimesAlpha);
  gl_.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, texture.Width(), texture.Height(), 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, staging_.data());

  // Mipmaps would blur glyphs, and cost a video more in each frame than they are worth.
  const bool isStillPicture = !copy.revision && texture.Format() != TextureFormat::Alpha8;
  const bool hasMipmaps =
      isStillPicture && gl_.hasOpenGLFeature(QOpenGLFunctions::NPOTTextureRepeat);
  if (hasMipmaps) gl_.glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  copy.revision = texture.Revision();
}

void GlTextures::SetSampling(GLint whenScaledDown) {
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, whenScaledDown);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl_.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace platform
