#pragma once

#include "platform/ui/geometry.h"
#include "platform/ui/graphic.h"

namespace platform {

/// Shows any texture, such as a camera's or a render target.
class RawImage : public Graphic {
 public:
  static void Describe(TypeBuilder<RawImage>& type);

  Ref<Texture> GetTexture() const override { return texture_; }
  void SetTexture(Ref<Texture> texture) { ChangeMesh(texture_, std::move(texture)); }

  /// The part of the texture that is shown, in fractions of it. Outside 0..1 the texture repeats,
  /// at most 256 times on each axis.
  Rect UvRect() const { return uvRect_; }
  void SetUvRect(Rect rect) { ChangeMesh(uvRect_, rect); }

 protected:
  void PopulateMesh(MeshBuilder& mesh) override;

 private:
  Ref<Texture> texture_;
  Rect uvRect_ = kUnitRect;
};

}  // namespace platform
