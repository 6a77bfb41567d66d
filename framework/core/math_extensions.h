#pragma once

#include <span>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"

namespace ZAvedureve {

namespace QuaternionExtension {

constexpr platform::Quaternion Inverse(platform::Quaternion rotation) { return rotation.Inverse(); }
constexpr bool IsNAN(platform::Quaternion rotation) { return rotation != rotation; }
inline platform::Quaternion Normalize(platform::Quaternion rotation) {
  return Normalized(rotation);
}

/// The point so far ahead of it.
inline platform::Vector3 Forward(platform::Quaternion rotation, float distance = 1) {
  return rotation * platform::Vector3{0, 0, distance};
}

/// The turn about the up axis alone that faces the same way.
platform::Quaternion ToHeadingRotation(platform::Quaternion rotation);

// These two work on the forward and up axes, and look along the result.
platform::Quaternion Average(std::span<const platform::Quaternion> rotations);
platform::Quaternion ToDirectionLerp(platform::Quaternion from, platform::Quaternion to,
                                     float ratio);

}  // namespace QuaternionExtension

namespace ColorExtension {

constexpr platform::Color SetR(platform::Color color, float value) {
  return {value, color.g, color.b, color.a};
}
constexpr platform::Color SetG(platform::Color color, float value) {
  return {color.r, value, color.b, color.a};
}
constexpr platform::Color SetB(platform::Color color, float value) {
  return {color.r, color.g, value, color.a};
}
constexpr platform::Color SetAlpha(platform::Color color, float value) {
  return {color.r, color.g, color.b, value};
}

/// Clamps every channel to 0..1.
constexpr platform::Color Normalize(platform::Color color) { return Map(platform::Clamp01, color); }

}  // namespace ColorExtension

namespace MatrixExtension {

/// Vertical, in degrees.
float ToFieldOfView(const platform::Matrix4x4& projection);
constexpr float ToAspectRatio(const platform::Matrix4x4& projection) {
  return projection(1, 1) / projection(0, 0);
}

}  // namespace MatrixExtension

namespace BoundsExtension {

/// A point in the box or on its faces.
platform::Vector3 Random(const platform::Bounds& bounds);

}  // namespace BoundsExtension
}  // namespace ZAvedureve
