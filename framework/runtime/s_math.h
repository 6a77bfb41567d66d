#pragma once

#include "platform/math/quaternion.h"

/// Angles are in degrees.
namespace ZAvedureve::SMath {

/// The Euler angles, each from 0 up to 360, of the turn that leads from one rotation to the other.
inline platform::Vector3 SubtractAngles(platform::Vector3 from, platform::Vector3 to) {
  return (platform::Quaternion::FromEuler(from).Inverse() * platform::Quaternion::FromEuler(to))
      .EulerAngles();
}

/// Takes one full turn off an angle above 180.
constexpr float StabilizeAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
constexpr platform::Vector3 StabilizeAngle(platform::Vector3 angles) {
  return Map([](float angle) { return StabilizeAngle(angle); }, angles);
}

}  // namespace ZAvedureve::SMath
