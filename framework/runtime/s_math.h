#pragma once

#include "platform/math/quaternion.h"

/// Angles are in degrees.
namespace ZAvedureve::SMath {

using platform::Quaternion;
using platform::Vector3;

/// The Euler angles, each from 0 up to 360, of the turn that leads from one rotation to the other.
inline Vector3 SubtractAngles(Vector3 from, Vector3 to) {
  return (Quaternion::FromEuler(from).Inverse() * Quaternion::FromEuler(to)).EulerAngles();
}

/// Takes one full turn off an angle above 180.
constexpr float StabilizeAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
constexpr Vector3 StabilizeAngle(Vector3 angles) {
  return Map([](float angle) { return StabilizeAngle(angle); }, angles);
}

}  // namespace ZAvedureve::SMath
