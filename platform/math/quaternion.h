#pragma once

#include <string>

#include "platform/math/vector.h"

namespace platform {

/// A rotation; the default is the identity. Angles are in degrees, clockwise when seen from the tip
/// of the axis: a quarter turn about y takes forward to right.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quaternion Identity() { return {}; }
  /// About z first, then x, then y.
  static Quaternion FromEuler(Vector3 degrees);
  /// The identity for a zero axis.
  static Quaternion FromAngleAxis(float degrees, Vector3 axis);
  /// Turns the forward axis to `forward`, with the up axis as near to `up` as it can be. The
  /// identity for a zero direction.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

  /// Each from 0 up to 360.
  Vector3 EulerAngles() const;
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }

  std::string ToString() const;
  bool operator==(const Quaternion&) const = default;
};

/// `second` after `first`.
Quaternion operator*(Quaternion second, Quaternion first);
Vector3 operator*(Quaternion rotation, Vector3 point);

/// The identity for a zero quaternion.
Quaternion Normalized(Quaternion rotation);

/// Normalised linear interpolation the short way round, with the ratio clamped to 0..1.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float ratio);

/// The degrees of the turn that leads from one to the other.
float Angle(Quaternion from, Quaternion to);

}  // namespace platform
