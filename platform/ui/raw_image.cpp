#include "platform/ui/raw_image.h"

namespace platform {

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Base<Graphic>()
      .Setting("texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Setting("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::PopulateMesh(MeshBuilder& mesh) {
  mesh.AddQuad(GetRect(), uvRect_, ToColor32(GetColor()));
}

}  // namespace platform
