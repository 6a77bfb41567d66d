#pragma once

#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/graphics/texture.h"

namespace platform {

/// One OpenGL context's copies of textures. Their colours are multiplied by alpha, so that
/// filtering leaves no dark fringes and layers add up to the right alpha. It keeps no texture
/// alive. The context must be current for every call that is not const.
class GlTextures {
 public:
  explicit GlTextures(QOpenGLFunctions& gl) : gl_(gl) {}
  ~GlTextures();

  /// With the pixels that were last applied. Null is plain white.
  void Bind(const Ref<Texture>& texture);

  GLuint FramebufferOf(const RenderTarget& target);
  /// Row by row from the bottom, not multiplied by alpha.
  std::vector<Color32> ReadPixels(const RenderTarget& target);

  /// Orphans are the copies of textures that have gone.
  bool HasOrphans() const;
  void FreeOrphans();
  std::size_t Count() const { return copies_.size(); }

 private:
  struct Copy {
    /// A render target has only the framebuffer, which owns its texture.
    GLuint name = 0;
    std::unique_ptr<QOpenGLFramebufferObject> framebuffer;
    std::optional<std::uint64_t> revision;
  };

  QOpenGLFramebufferObject& Framebuffer(const RenderTarget& target);
  void Upload(const Texture2D& texture, Copy& copy);
  void UploadMipmaps(Vector2Int size, std::vector<Color32> pixels);
  void UploadLevel(int level, Vector2Int size, const std::vector<Color32>& pixels);
  void SetSampling(GLint whenScaledDown);

  QOpenGLFunctions& gl_;
  std::map<std::weak_ptr<const void>, Copy, std::owner_less<>> copies_;
  Ref<Texture2D> white_;
  std::vector<Color32> staging_;
};

}  // namespace platform
