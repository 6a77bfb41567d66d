/*
 * Binds the tween actions to a transform's position, rotation and scale and to a rectangle's size,
 * and adds orbits. A property type pairs a getter with a setter, and an action built on it drives
 * the whole value or one field. The engine eases the progress before calling Update, so a ratio
 * may fall below 0 or pass 1. Orbits go by increments instead: Init must zero the running angle
 * before the first Update, and later ones turn the target by the change since the last.
 */
#pragma once

#include <cmath>

#include "framework/core/s_log.h"
#include "framework/core/tuple.h"
#include "framework/tween/property_action.h"
#include "platform/scene/rect_transform.h"

// Angles are in degrees. Euler angles are tweened as plain numbers: from 350 to 10 is the long way.

namespace ZAvedureve::TweenAction {

using Position = TweenProperty<&platform::Transform::Position, &platform::Transform::SetPosition>;
using LocalPosition =
    TweenProperty<&platform::Transform::LocalPosition, &platform::Transform::SetLocalPosition>;
using LocalScale =
    TweenProperty<&platform::Transform::LocalScale, &platform::Transform::SetLocalScale>;
using Rotation = TweenProperty<&platform::Transform::Rotation, &platform::Transform::SetRotation>;
using LocalRotation =
    TweenProperty<&platform::Transform::LocalRotation, &platform::Transform::SetLocalRotation>;
using Angles =
    TweenProperty<&platform::Transform::EulerAngles, &platform::Transform::SetEulerAngles>;
using LocalAngles = TweenProperty<&platform::Transform::LocalEulerAngles,
                                  &platform::Transform::SetLocalEulerAngles>;
using AnchoredPosition = TweenProperty<&platform::RectTransform::AnchoredPosition3D,
                                       &platform::RectTransform::SetAnchoredPosition3D>;

/// A rectangle's width or height, whatever its anchors are.
template <platform::Axis Along>
struct Extent {
  using Owner = platform::RectTransform;
  using Value = float;

  // The axis's number is the index into the size, so Horizontal has to be 0, for x, and Vertical
  // 1, for y.
  static float Get(Owner& owner) { return owner.GetRect().Size()[static_cast<int>(Along)]; }
  static void Set(Owner& owner, float size) { owner.SetSize(Along, size); }
};

/// Both of them.
struct Extents {
  using Owner = platform::RectTransform;
  using Value = platform::Vector2;

  static platform::Vector2 Get(Owner& owner) { return owner.GetRect().Size(); }
  static void Set(Owner& owner, platform::Vector2 size) {
    owner.SetSize(platform::Axis::Horizontal, size.x);
    owner.SetSize(platform::Axis::Vertical, size.y);
  }
};

struct ActionMove final : PropertyAction<Position> {};
struct ActionMoveX final : RereadingFieldAction<Position, &platform::Vector3::x> {};
struct ActionMoveY final : RereadingFieldAction<Position, &platform::Vector3::y> {};
struct ActionMoveZ final : RereadingFieldAction<Position, &platform::Vector3::z> {};

struct ActionMoveLocal final : PropertyAction<LocalPosition> {};
struct ActionMoveLocalX final : RereadingFieldAction<LocalPosition, &platform::Vector3::x> {};
struct ActionMoveLocalY final : RereadingFieldAction<LocalPosition, &platform::Vector3::y> {};
struct ActionMoveLocalZ final : RereadingFieldAction<LocalPosition, &platform::Vector3::z> {};

struct ActionScale final : PropertyAction<LocalScale> {};
struct ActionScaleX final : FieldAction<LocalScale, &platform::Vector3::x> {};
struct ActionScaleY final : FieldAction<LocalScale, &platform::Vector3::y> {};
struct ActionScaleZ final : FieldAction<LocalScale, &platform::Vector3::z> {};

struct ActionRotate final : PropertyAction<Angles> {
  void Update(float ratio) override {
    // An easing that dips below 0 gives NaN when the state raises it to a fractional power, as
    // with -0.1 to the power 0.5.
    if (std::isnan(ratio)) SLog::Debug("NAN");
    PropertyAction::Update(ratio);
  }
};
struct ActionRotateX final : FieldAction<Angles, &platform::Vector3::x> {};
struct ActionRotateY final : FieldAction<Angles, &platform::Vector3::y> {};
struct ActionRotateZ final : FieldAction<Angles, &platform::Vector3::z> {};
struct ActionRotateQuat final : PropertyAction<Rotation> {};

struct ActionRotateLocal final : PropertyAction<LocalAngles> {};
struct ActionRotateLocalX final : FieldAction<LocalAngles, &platform::Vector3::x> {};
struct ActionRotateLocalY final : FieldAction<LocalAngles, &platform::Vector3::y> {};
struct ActionRotateLocalZ final : FieldAction<LocalAngles, &platform::Vector3::z> {};
struct ActionRotateLocalQuat final : PropertyAction<LocalRotation> {};

struct ActionAnchored final : PropertyAction<AnchoredPosition> {};
struct ActionAnchoredX final : FieldAction<AnchoredPosition, &platform::Vector3::x> {};
struct ActionAnchoredY final : FieldAction<AnchoredPosition, &platform::Vector3::y> {};
struct ActionAnchoredZ final : FieldAction<AnchoredPosition, &platform::Vector3::z> {};

/// Unlike the other two it does not overshoot.
struct ActionSize final : PropertyAction<Extents> {
  // An eased ratio of 1.1 counts as 1 here, and -0.1 as 0; ActionSizeX and ActionSizeY get both
  // unchanged.
  void Update(float ratio) override { PropertyAction::Update(platform::Clamp01(ratio)); }
};
struct ActionSizeX final : PropertyAction<Extent<platform::Axis::Horizontal>> {};
struct ActionSizeY final : PropertyAction<Extent<platform::Axis::Vertical>> {};

/// A point, an axis through it, and an angle.
using Orbit = Tuple<platform::Vector3, platform::Vector3, float>;

/// Turns the target about an axis, at each step by as much as the angle has grown. It has no start
/// value; `_current` is the angle so far.
class OrbitAction : public ComponentAction<platform::Ref<platform::Transform>, Orbit, float> {
 public:
  using Owner = platform::Transform;

  // If an angle of 90 were left from an earlier run, the first step at ratio 0 would turn the
  // target by -90.
  void Init() override { _current = 0; }

 protected:
  // The ratio gives the whole angle so far, of which only the part not yet turned is applied. With
  // an angle of 90, ratios of 0.25, 0.5 and 1 turn the target by 22.5, 22.5 and 45. A falling
  // ratio, as on the way back of a PingPong, turns it backwards.
  void TurnAbout(platform::Vector3 point, platform::Vector3 axis, float ratio) {
    const float angle = to.Value().c * ratio;
    // Needs the angle of the step before, so it comes ahead of the write to `_current`.
    _target->RotateAround(point, axis, angle - _current);
    Quietly(_current) = angle;
  }
};

struct ActionRotateAround final : OrbitAction {
  void Update(float ratio) override { TurnAbout(to.Value().a, to.Value().b, ratio); }
};

/// The point moves with the parent's position, and the axis turns with its rotation.
struct ActionRotateAroundLocal final : OrbitAction {
  // The parent is looked up once, so a target that is given another parent during the tween still
  // follows this one. The base's Init must be called too, or the angle would not be reset.
  void Init() override {
    OrbitAction::Init();
    parent = _target->Parent();
  }

  void Update(float ratio) override {
    const Orbit& orbit = to;
    if (!parent) return TurnAbout(orbit.a, orbit.b, ratio);
    // Read afresh at each step. The parent's rotation does not move the point: with a parent at
    // (10, 0, 0) turned 90 degrees about z, point (1, 0, 0) becomes (11, 0, 0), while axis (1, 0,
    // 0) becomes (0, 1, 0).
    TurnAbout(orbit.a + parent->Position(), parent->Rotation() * orbit.b, ratio);
  }

  platform::Ref<platform::Transform> parent;
};

}  // namespace ZAvedureve::TweenAction
