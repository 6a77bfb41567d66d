/*
 * Builds rotations from angles, axes or directions, combines and applies them, and reads angles
 * back. Constructions that may yield a quaternion of another length end in FromDirectionOf, which
 * scales it to 1 and falls back to the identity. Applying a rotation relies on that unit length.
 */
#include "platform/math/quaternion.h"

namespace platform {
namespace {

// Quaternion has no kSize, so the vector templates do not take it; as a Vector4 it can use Dot,
// Lerp and Normalized.
Vector4 Components(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

Quaternion FromDirectionOf(Vector4 components) {
  const Vector4 unit = Normalized(components);
  return unit == Vector4() ? Quaternion() : Quaternion{unit.x, unit.y, unit.z, unit.w};
}

float WrappedDegrees(double radians) {
  // Rounding noise just below zero would otherwise read as nearly a full turn.
  constexpr double kNoise = 1e-4;
  const double degrees = radians * 180 / std::numbers::pi;
  // -90 reads as 270, while -0.00005 reads as 0.
  return static_cast<float>(degrees < -kNoise ? degrees + 360 : degrees <= 0 ? 0 : degrees);
}

/// The rotation that takes the three axes to these.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
  // Each form is the rotation times one of its own components; the largest is the most exact.
  const Vector3 sum{up.z + forward.y, forward.x + right.z, right.y + up.x};
  const Vector3 difference{up.z - forward.y, forward.x - right.z, right.y - up.x};
  const float trace = right.x + up.y + forward.z;
  // These are the components times 4w. A quarter turn about y has trace 1 and gives (0, 2, 0, 2),
  // which normalises to (0, 0.707, 0, 0.707).
  if (trace > 0) return FromDirectionOf({difference.x, difference.y, difference.z, 1 + trace});
  // At a half turn w is 0 and the form above would be all zeros, so the largest of x, y and z
  // takes its place.
  if (right.x >= up.y && right.x >= forward.z) {
    return FromDirectionOf({1 + 2 * right.x - trace, sum.z, sum.y, difference.x});
  }
  if (up.y >= forward.z) return FromDirectionOf({sum.z, 1 + 2 * up.y - trace, sum.x, difference.y});
  return FromDirectionOf({sum.y, sum.x, 1 + 2 * forward.z - trace, difference.z});
}

}  // namespace

Quaternion Quaternion::FromEuler(Vector3 degrees) {
  // The rightmost factor acts first.
  return FromAngleAxis(degrees.y, Vector3::Up()) * FromAngleAxis(degrees.x, Vector3::Right()) *
         FromAngleAxis(degrees.z, Vector3::Forward());
}

Quaternion Quaternion::FromAngleAxis(float degrees, Vector3 axis) {
  const Vector3 unit = Normalized(axis);
  if (unit == Vector3::Zero()) return {};
  const float half = degrees * kRadiansPerDegree / 2;
  const Vector3 scaled = unit * std::sin(half);
  return {scaled.x, scaled.y, scaled.z, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == Vector3::Zero()) return {};
  // Up cross forward gives right in these axes; the other order would point left.
  Vector3 right = Normalized(Cross(Normalized(up), forward));
  // A hint along the direction decides nothing.
  if (right == Vector3::Zero()) right = Normalized(Cross(Vector3::Up(), forward));
  // Reached when the direction is itself vertical and the hint is no help.
  if (right == Vector3::Zero()) right = Vector3::Right();
  // Up is worked out anew, because the hint need not be at right angles to the direction.
  return FromAxes(right, Cross(forward, right), forward);
}

Vector3 Quaternion::EulerAngles() const {
  const double qx = x, qy = y, qz = z, qw = w;
  const double xx = qx * qx, yy = qy * qy, zz = qz * qz, ww = qw * qw;
  // This is the rotated forward axis's y, negated, so looking down is a positive pitch. atan2 with
  // the horizontal length stays exact near 90 degrees, where an arcsine would not.
  const double sinPitch = 2 * (qw * qx - qy * qz);
  const double forwardX = 2 * (qx * qz + qw * qy), forwardZ = ww - xx - yy + zz;
  const double cosPitch = std::hypot(forwardX, forwardZ);
  const float pitch = WrappedDegrees(std::atan2(sinPitch, cosPitch));
  // Forward has almost no horizontal part here, so yaw is taken from the right axis instead.
  if (cosPitch < 1e-5) {
    // Looking straight up or down, yaw and roll turn about one axis: all of it is given as yaw.
    return {pitch, WrappedDegrees(std::atan2(2 * (qw * qy - qx * qz), ww + xx - yy - zz)), 0};
  }
  return {pitch, WrappedDegrees(std::atan2(forwardX, forwardZ)),
          WrappedDegrees(std::atan2(2 * (qx * qy + qw * qz), ww - xx + yy - zz))};
}

std::string Quaternion::ToString() const { return Components(*this).ToString(); }

Quaternion operator*(Quaternion second, Quaternion first) {
  const Vector3 a{second.x, second.y, second.z}, b{first.x, first.y, first.z};
  const Vector3 axis = b * second.w + a * first.w + Cross(a, b);
  return {axis.x, axis.y, axis.z, second.w * first.w - Dot(a, b)};
}

Vector3 operator*(Quaternion rotation, Vector3 point) {
  const Vector3 axis{rotation.x, rotation.y, rotation.z};
  const Vector3 twice = Cross(axis, point) * 2;
  return point + twice * rotation.w + Cross(axis, twice);
}

Quaternion Normalized(Quaternion rotation) { return FromDirectionOf(Components(rotation)); }

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float ratio) {
  const Vector4 a = Components(from), b = Components(to);
  // q and -q are the same rotation; a negative dot product means that the other sign is nearer.
  return FromDirectionOf(Lerp(a, Dot(a, b) < 0 ? -b : b, ratio));
}

float Angle(Quaternion from, Quaternion to) {
  const Quaternion turn = from.Inverse() * to;
  // The absolute w keeps the result from 0 to 180, whichever sign the quaternions have.
  return 2 * std::atan2(Length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)) *
         kDegreesPerRadian;
}

}  // namespace platform
