/*
 * Works out how often a tile fits into the rectangle and sets that as the size of the image's UV
 * rectangle.
 */
#include "framework/components/widgets/ui_image_tiled.h"

#include "platform/ui/raw_image.h"

namespace ZAvedureve {

using platform::RawImage;
using platform::TypeBuilder;
using platform::Vector2;

void UIImageTiled::Describe(TypeBuilder<UIImageTiled>& type) {
  type.Base<SBehaviour>().Field("offset", &UIImageTiled::offset).Field("size", &UIImageTiled::size);
}

void UIImageTiled::OnValidate() {
  const auto fit = [](float length, float tile) { return tile != 0 ? length / tile : 1; };
  // A rectangle of 300 by 100 with tiles of 100 by 50 gives 3 by 2 repeats.
  const Vector2 repeats = Map(fit, rectTransform()->GetRect().Size(), size);
  GetComponent<RawImage>()->SetUvRect({offset.x, offset.y, repeats.x, repeats.y});
}

}  // namespace ZAvedureve
