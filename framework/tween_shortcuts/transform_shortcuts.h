#pragma once

#include "framework/tween/transform_actions.h"
#include "framework/tween_shortcuts/shortcut.h"
#include "framework/tween_shortcuts/transform_arguments.h"

namespace ZAvedureve {

namespace shortcut {

template <class Action, class Argument = typename Action::Variable>
using OnTransform = Plays<Action, TransformOf, Argument>;

template <class Action>
using OnRect = Plays<Action, RectTransformOf>;

template <class Action>
using Scales = Overloads<OnTransform<Action>, Plays<Action, LiveTransformOf, UniformScale>>;

/// It has no from-to form.
template <class Action>
struct Orbits {
  STweenState& operator()(const TransformTarget& target, const TweenAction::Orbit& to,
                          float duration) const {
    return STween::Play<Action>(target.transform, to, duration);
  }
  STweenState& operator()(const TransformTarget& target, platform::Vector3 point,
                          platform::Vector3 axis, float angle, float duration) const {
    return (*this)(target, {point, axis, angle}, duration);
  }
};

}  // namespace shortcut

/// Each takes a transform, any other component or a scene object, and raises STweenException when
/// that is not live. One that drives a single axis writes the other two back as it first read them.
namespace STween {

inline constexpr shortcut::OnTransform<TweenAction::ActionMove> move;
inline constexpr shortcut::OnTransform<TweenAction::ActionMoveX> moveX;
inline constexpr shortcut::OnTransform<TweenAction::ActionMoveY> moveY;
inline constexpr shortcut::OnTransform<TweenAction::ActionMoveZ> moveZ;

inline constexpr shortcut::OnTransform<TweenAction::ActionMoveLocal> moveLocal;
inline constexpr shortcut::OnTransform<TweenAction::ActionMoveLocalX> moveLocalX;
inline constexpr shortcut::OnTransform<TweenAction::ActionMoveLocalY> moveLocalY;
inline constexpr shortcut::OnTransform<TweenAction::ActionMoveLocalZ> moveLocalZ;

/// These tween the Euler angles, each on its own, also when they are given quaternions.
inline constexpr shortcut::OnTransform<TweenAction::ActionRotate, shortcut::AsAngles> rotate;
inline constexpr shortcut::OnTransform<TweenAction::ActionRotateX> rotateX;
inline constexpr shortcut::OnTransform<TweenAction::ActionRotateY> rotateY;
inline constexpr shortcut::OnTransform<TweenAction::ActionRotateZ> rotateZ;

inline constexpr shortcut::OnTransform<TweenAction::ActionRotateLocal, shortcut::AsAngles>
    rotateLocal;
inline constexpr shortcut::OnTransform<TweenAction::ActionRotateLocalX> rotateLocalX;
inline constexpr shortcut::OnTransform<TweenAction::ActionRotateLocalY> rotateLocalY;
inline constexpr shortcut::OnTransform<TweenAction::ActionRotateLocalZ> rotateLocalZ;

/// These take the short way between two rotations, also when they are given Euler angles.
inline constexpr shortcut::OnTransform<TweenAction::ActionRotateQuat, shortcut::AsQuaternion>
    rotateQ;
inline constexpr shortcut::OnTransform<TweenAction::ActionRotateLocalQuat, shortcut::AsQuaternion>
    rotateLocalQ;

inline constexpr shortcut::Orbits<TweenAction::ActionRotateAround> rotateAround;
inline constexpr shortcut::Orbits<TweenAction::ActionRotateAroundLocal> rotateAroundLocal;

/// A single number scales all three axes.
inline constexpr shortcut::Scales<TweenAction::ActionScale> scale;
inline constexpr shortcut::OnTransform<TweenAction::ActionScaleX> scaleX;
inline constexpr shortcut::OnTransform<TweenAction::ActionScaleY> scaleY;
inline constexpr shortcut::OnTransform<TweenAction::ActionScaleZ> scaleZ;

/// The rest need a rect transform, and take a plain one for null.
inline constexpr shortcut::OnRect<TweenAction::ActionAnchored> anchored;
inline constexpr shortcut::OnRect<TweenAction::ActionAnchoredX> anchoredX;
inline constexpr shortcut::OnRect<TweenAction::ActionAnchoredY> anchoredY;
inline constexpr shortcut::OnRect<TweenAction::ActionAnchoredZ> anchoredZ;

inline constexpr shortcut::OnRect<TweenAction::ActionSize> size;
inline constexpr shortcut::OnRect<TweenAction::ActionSizeX> sizeX;
inline constexpr shortcut::OnRect<TweenAction::ActionSizeY> sizeY;

}  // namespace STween
}  // namespace ZAvedureve
