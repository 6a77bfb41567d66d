#pragma once

#include "framework/core/tuple.h"
#include "framework/tween/property_action.h"
#include "platform/scene/rect_transform.h"

// Angles are in degrees. Euler angles are tweened as plain numbers: from 350 to 10 is the long way.

namespace ZAvedureve::TweenAction {

using platform::Axis;
using platform::Clamp01;
using platform::RectTransform;
using platform::Ref;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

using Position = TweenProperty<&Transform::Position, &Transform::SetPosition>;
using LocalPosition = TweenProperty<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using LocalScale = TweenProperty<&Transform::LocalScale, &Transform::SetLocalScale>;
using Rotation = TweenProperty<&Transform::Rotation, &Transform::SetRotation>;
using LocalRotation = TweenProperty<&Transform::LocalRotation, &Transform::SetLocalRotation>;
using Angles = TweenProperty<&Transform::EulerAngles, &Transform::SetEulerAngles>;
using LocalAngles = TweenProperty<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>;
using AnchoredPosition =
    TweenProperty<&RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>;

/// A rectangle's width or height, whatever its anchors are.
template <Axis Along>
struct Extent {
  using Owner = RectTransform;
  using Value = float;

  static float Get(Owner& owner) { return owner.GetRect().Size()[static_cast<int>(Along)]; }
  static void Set(Owner& owner, float size) { owner.SetSize(Along, size); }
};

/// Both of them.
struct Extents {
  using Owner = RectTransform;
  using Value = Vector2;

  static Vector2 Get(Owner& owner) { return owner.GetRect().Size(); }
  static void Set(Owner& owner, Vector2 size);
};

struct ActionMove final : PropertyAction<Position> {};
struct ActionMoveX final : RereadingFieldAction<Position, &Vector3::x> {};
struct ActionMoveY final : RereadingFieldAction<Position, &Vector3::y> {};
struct ActionMoveZ final : RereadingFieldAction<Position, &Vector3::z> {};

struct ActionMoveLocal final : PropertyAction<LocalPosition> {};
struct ActionMoveLocalX final : RereadingFieldAction<LocalPosition, &Vector3::x> {};
struct ActionMoveLocalY final : RereadingFieldAction<LocalPosition, &Vector3::y> {};
struct ActionMoveLocalZ final : RereadingFieldAction<LocalPosition, &Vector3::z> {};

struct ActionScale final : PropertyAction<LocalScale> {};
struct ActionScaleX final : FieldAction<LocalScale, &Vector3::x> {};
struct ActionScaleY final : FieldAction<LocalScale, &Vector3::y> {};
struct ActionScaleZ final : FieldAction<LocalScale, &Vector3::z> {};

struct ActionRotate final : PropertyAction<Angles> {
  void Update(float ratio) override;
};
struct ActionRotateX final : FieldAction<Angles, &Vector3::x> {};
struct ActionRotateY final : FieldAction<Angles, &Vector3::y> {};
struct ActionRotateZ final : FieldAction<Angles, &Vector3::z> {};
struct ActionRotateQuat final : PropertyAction<Rotation> {};

struct ActionRotateLocal final : PropertyAction<LocalAngles> {};
struct ActionRotateLocalX final : FieldAction<LocalAngles, &Vector3::x> {};
struct ActionRotateLocalY final : FieldAction<LocalAngles, &Vector3::y> {};
struct ActionRotateLocalZ final : FieldAction<LocalAngles, &Vector3::z> {};
struct ActionRotateLocalQuat final : PropertyAction<LocalRotation> {};

struct ActionAnchored final : PropertyAction<AnchoredPosition> {};
struct ActionAnchoredX final : FieldAction<AnchoredPosition, &Vector3::x> {};
struct ActionAnchoredY final : FieldAction<AnchoredPosition, &Vector3::y> {};
struct ActionAnchoredZ final : FieldAction<AnchoredPosition, &Vector3::z> {};

/// Unlike the other two it does not overshoot.
struct ActionSize final : PropertyAction<Extents> {
  void Update(float ratio) override { PropertyAction::Update(Clamp01(ratio)); }
};
struct ActionSizeX final : PropertyAction<Extent<Axis::Horizontal>> {};
struct ActionSizeY final : PropertyAction<Extent<Axis::Vertical>> {};

/// A point, an axis through it, and an angle.
using Orbit = Tuple<Vector3, Vector3, float>;

/// Turns the target about an axis, at each step by as much as the angle has grown. It has no start
/// value; `_current` is the angle so far.
class OrbitAction : public ComponentAction<Ref<Transform>, Orbit, float> {
 public:
  using Owner = Transform;

  void Init() override { _current = 0; }

 protected:
  void TurnAbout(Vector3 point, Vector3 axis, float ratio);
};

struct ActionRotateAround final : OrbitAction {
  void Update(float ratio) override { TurnAbout(to.a, to.b, ratio); }
};

/// The point moves with the parent's position, and the axis turns with its rotation.
struct ActionRotateAroundLocal final : OrbitAction {
  void Init() override;
  void Update(float ratio) override;

  Ref<Transform> parent;
};

}  // namespace ZAvedureve::TweenAction
