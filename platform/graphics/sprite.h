#pragma once

#include "platform/graphics/texture.h"
#include "platform/math/rect.h"

namespace platform {

/// A part of a texture, which it keeps alive.
class Sprite final : public Asset {
 public:
  static void Describe(TypeBuilder<Sprite>& type);

  /// Over the whole texture.
  static Ref<Sprite> Create(Ref<Texture> texture);

  Ref<Texture> texture;
  /// In pixels; an empty one stands for the whole texture.
  Rect rect;
  Vector2 pivot{0.5f, 0.5f};
  /// The pixels at each edge that a sliced image does not stretch.
  RectOffset border;
};

}  // namespace platform
