#pragma once

#include "framework/tween_shortcuts/color_shortcuts.h"
#include "framework/tween_shortcuts/transform_shortcuts.h"

// The transform and colour shortcuts of STween once more, in one family for each kind of target.
// The families are classes, because they are made from one template.

namespace ZAvedureve {
namespace shortcut {

/// Raises NullReferenceError or DestroyedObjectError, where STween would raise its own error.
template <class Member>
const Ref<Transform>& ReadTransform(const Ref<Member>& member) {
  return member->GetTransform();
}

template <auto Resolve>
class RectFamily {
  template <const auto& Shortcut>
  using Twn = Forwards<Shortcut, Resolve>;

 public:
  static constexpr Twn<STween::size> twnSize{};
  static constexpr Twn<STween::sizeX> twnSizeX{};
  static constexpr Twn<STween::sizeY> twnSizeY{};

  static constexpr Twn<STween::anchored> twnAnchored{};
  static constexpr Twn<STween::anchoredX> twnAnchoredX{};
  static constexpr Twn<STween::anchoredY> twnAnchoredY{};
  static constexpr Twn<STween::anchoredZ> twnAnchoredZ{};
};

template <class Member, auto Resolve = &ReadTransform<Member>>
class TransformFamily : public RectFamily<Resolve> {
  template <const auto& Shortcut>
  using Twn = Forwards<Shortcut, Resolve>;
  template <const auto& Shortcut>
  using Turn = Forwards<Shortcut, &ReadTransform<Member>>;

 public:
  static constexpr Twn<STween::move> twnMove{};
  static constexpr Twn<STween::moveX> twnMoveX{};
  static constexpr Twn<STween::moveY> twnMoveY{};
  static constexpr Twn<STween::moveZ> twnMoveZ{};

  static constexpr Twn<STween::moveLocal> twnMoveLocal{};
  static constexpr Twn<STween::moveLocalX> twnMoveLocalX{};
  static constexpr Twn<STween::moveLocalY> twnMoveLocalY{};
  static constexpr Twn<STween::moveLocalZ> twnMoveLocalZ{};

  static constexpr Turn<STween::rotate> twnRotate{};
  static constexpr Turn<STween::rotateQ> twnRotateQ{};
  static constexpr Twn<STween::rotateX> twnRotateX{};
  static constexpr Twn<STween::rotateY> twnRotateY{};
  static constexpr Twn<STween::rotateZ> twnRotateZ{};

  static constexpr Turn<STween::rotateLocal> twnRotateLocal{};
  static constexpr Turn<STween::rotateLocalQ> twnRotateLocalQ{};
  static constexpr Twn<STween::rotateLocalX> twnRotateLocalX{};
  static constexpr Twn<STween::rotateLocalY> twnRotateLocalY{};
  static constexpr Twn<STween::rotateLocalZ> twnRotateLocalZ{};

  static constexpr Forwards<STween::scale, Resolve, Vector3> twnScale{};
  static constexpr Twn<STween::scaleX> twnScaleX{};
  static constexpr Twn<STween::scaleY> twnScaleY{};
  static constexpr Twn<STween::scaleZ> twnScaleZ{};

  static constexpr Forwards<STween::alpha, Resolve, float> twnAlpha{};
  static constexpr Forwards<STween::color, Resolve, Color> twnColor{};
};

}  // namespace shortcut

struct STweenTransformExtension
    : shortcut::TransformFamily<Transform, &shortcut::Itself<Transform>> {};
struct STweenComponentExtension : shortcut::TransformFamily<Component> {};
struct STweenSceneObjectExtension : shortcut::TransformFamily<SceneObject> {};

struct STweenRectTransformExtension : shortcut::RectFamily<&shortcut::Itself<RectTransform>> {
  static STweenState* twnAlpha(const Ref<RectTransform>& trans, float to, float duration) {
    return STween::alpha(trans, to, duration);
  }
  static STweenState& twnColor(const Ref<RectTransform>& trans, Color to, float duration) {
    return STween::color(trans, to, duration);
  }
};

}  // namespace ZAvedureve
