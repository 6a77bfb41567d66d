/*
 * Derives rotations, a view angle and random points from the platform's math types. The rotation
 * functions turn axes into directions, combine or flatten those, and rebuild a rotation with
 * LookRotation.
 */
#include "framework/core/math_extensions.h"

#include "framework/core/vector_extensions.h"
#include "platform/math/random.h"

namespace ZAvedureve {

using platform::Bounds;
using platform::kDegreesPerRadian;
using platform::Matrix4x4;
using platform::Quaternion;
using platform::Vector3;

Quaternion QuaternionExtension::ToHeadingRotation(Quaternion rotation) {
  return Quaternion::LookRotation(VectorExtensions::ResetY(Forward(rotation)));
}

Quaternion QuaternionExtension::Average(std::span<const Quaternion> rotations) {
  Vector3 forward, up;
  // Summing axes rather than components makes q and -q, which are the same turn, add up instead of
  // cancelling.
  for (const Quaternion rotation : rotations) {
    forward += rotation * Vector3::Forward();
    up += rotation * Vector3::Up();
  }
  return Quaternion::LookRotation(forward, up);
}

Quaternion QuaternionExtension::ToDirectionLerp(Quaternion from, Quaternion to, float ratio) {
  const auto blend = [&](Vector3 axis) { return Lerp(from * axis, to * axis, ratio); };
  return Quaternion::LookRotation(blend(Vector3::Forward()), blend(Vector3::Up()));
}

float MatrixExtension::ToFieldOfView(const Matrix4x4& projection) {
  // The element (1, 1) is the cotangent of half the angle: 1 gives 2 * 45 = 90 degrees.
  return 2 * std::atan(1 / projection(1, 1)) * kDegreesPerRadian;
}

Vector3 BoundsExtension::Random(const Bounds& bounds) {
  const auto draw = [](float min, float max) { return platform::Random::Range(min, max); };
  // Each axis is drawn on its own between its two bounds.
  return Map(draw, bounds.Min(), bounds.Max());
}

}  // namespace ZAvedureve
