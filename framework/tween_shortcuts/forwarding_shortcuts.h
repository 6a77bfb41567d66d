#pragma once

#include "framework/tween_shortcuts/color_shortcuts.h"
#include "framework/tween_shortcuts/transform_shortcuts.h"

// The transform and colour shortcuts of STween once more, in one family for each kind of target.
// The families are classes, because they are made from one template.

namespace ZAvedureve {

namespace shortcut {

/// Raises NullReferenceError or DestroyedObjectError, where STween would raise its own error.
template <class Member>
const platform::Ref<platform::Transform>& ReadTransform(const platform::Ref<Member>& member) {
  return member->GetTransform();
}

template <auto Resolve>
class RectFamily {
  /// On the family's own reading of the target, so that a null transform reaches STween::Play,
  /// which raises STweenException.
  template <const auto& Shortcut>
  using NullReachesPlay = Forwards<Shortcut, Resolve>;

 public:
  static constexpr NullReachesPlay<STween::size> twnSize{};
  static constexpr NullReachesPlay<STween::sizeX> twnSizeX{};
  static constexpr NullReachesPlay<STween::sizeY> twnSizeY{};

  static constexpr NullReachesPlay<STween::anchored> twnAnchored{};
  static constexpr NullReachesPlay<STween::anchoredX> twnAnchoredX{};
  static constexpr NullReachesPlay<STween::anchoredY> twnAnchoredY{};
  static constexpr NullReachesPlay<STween::anchoredZ> twnAnchoredZ{};
};

template <class Member, auto Resolve = &ReadTransform<Member>>
class TransformFamily : public RectFamily<Resolve> {
  /// On the family's own reading of the target, so that a null transform reaches STween::Play,
  /// which raises STweenException.
  template <const auto& Shortcut>
  using NullReachesPlay = Forwards<Shortcut, Resolve>;
  /// Reads the target's own transform first, so that a null transform raises NullReferenceError.
  template <const auto& Shortcut>
  using NullIsDereferenced = Forwards<Shortcut, &ReadTransform<Member>>;

 public:
  static constexpr NullReachesPlay<STween::move> twnMove{};
  static constexpr NullReachesPlay<STween::moveX> twnMoveX{};
  static constexpr NullReachesPlay<STween::moveY> twnMoveY{};
  static constexpr NullReachesPlay<STween::moveZ> twnMoveZ{};

  static constexpr NullReachesPlay<STween::moveLocal> twnMoveLocal{};
  static constexpr NullReachesPlay<STween::moveLocalX> twnMoveLocalX{};
  static constexpr NullReachesPlay<STween::moveLocalY> twnMoveLocalY{};
  static constexpr NullReachesPlay<STween::moveLocalZ> twnMoveLocalZ{};

  static constexpr NullIsDereferenced<STween::rotate> twnRotate{};
  static constexpr NullIsDereferenced<STween::rotateQ> twnRotateQ{};
  static constexpr NullReachesPlay<STween::rotateX> twnRotateX{};
  static constexpr NullReachesPlay<STween::rotateY> twnRotateY{};
  static constexpr NullReachesPlay<STween::rotateZ> twnRotateZ{};

  static constexpr NullIsDereferenced<STween::rotateLocal> twnRotateLocal{};
  static constexpr NullIsDereferenced<STween::rotateLocalQ> twnRotateLocalQ{};
  static constexpr NullReachesPlay<STween::rotateLocalX> twnRotateLocalX{};
  static constexpr NullReachesPlay<STween::rotateLocalY> twnRotateLocalY{};
  static constexpr NullReachesPlay<STween::rotateLocalZ> twnRotateLocalZ{};

  static constexpr Forwards<STween::scale, Resolve, platform::Vector3> twnScale{};
  static constexpr NullReachesPlay<STween::scaleX> twnScaleX{};
  static constexpr NullReachesPlay<STween::scaleY> twnScaleY{};
  static constexpr NullReachesPlay<STween::scaleZ> twnScaleZ{};

  static constexpr Forwards<STween::alpha, Resolve, float> twnAlpha{};
  static constexpr Forwards<STween::color, Resolve, platform::Color> twnColor{};
};

}  // namespace shortcut

struct STweenTransformExtension
    : shortcut::TransformFamily<platform::Transform, &shortcut::Itself<platform::Transform>> {};
struct STweenComponentExtension : shortcut::TransformFamily<platform::Component> {};
struct STweenSceneObjectExtension : shortcut::TransformFamily<platform::SceneObject> {};

struct STweenRectTransformExtension
    : shortcut::RectFamily<&shortcut::Itself<platform::RectTransform>> {
  static STweenState* twnAlpha(const platform::Ref<platform::RectTransform>& trans, float to,
                               float duration) {
    return STween::alpha(trans, to, duration);
  }
  static STweenState& twnColor(const platform::Ref<platform::RectTransform>& trans,
                               platform::Color to, float duration) {
    return STween::color(trans, to, duration);
  }
};

}  // namespace ZAvedureve
