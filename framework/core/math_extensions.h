#pragma once

#include <span>

#include "platform/math/color.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"

namespace ZAvedureve {

using platform::Bounds;
using platform::Clamp01;
using platform::Color;
using platform::Matrix4x4;
using platform::Quaternion;
using platform::Vector3;

namespace QuaternionExtension {

constexpr Quaternion Inverse(Quaternion rotation) { return rotation.Inverse(); }
constexpr bool IsNAN(Quaternion rotation) { return rotation != rotation; }
inline Quaternion Normalize(Quaternion rotation) { return Normalized(rotation); }

/// The point so far ahead of it.
inline Vector3 Forward(Quaternion rotation, float distance = 1) {
  return rotation * Vector3{0, 0, distance};
}

/// The turn about the up axis alone that faces the same way.
Quaternion ToHeadingRotation(Quaternion rotation);

// These two work on the forward and up axes, and look along the result.
Quaternion Average(std::span<const Quaternion> rotations);
Quaternion ToDirectionLerp(Quaternion from, Quaternion to, float ratio);

}  // namespace QuaternionExtension

namespace ColorExtension {

constexpr Color SetR(Color color, float value) { return {value, color.g, color.b, color.a}; }
constexpr Color SetG(Color color, float value) { return {color.r, value, color.b, color.a}; }
constexpr Color SetB(Color color, float value) { return {color.r, color.g, value, color.a}; }
constexpr Color SetAlpha(Color color, float value) { return {color.r, color.g, color.b, value}; }

/// Clamps every channel to 0..1.
constexpr Color Normalize(Color color) { return Map(Clamp01, color); }

}  // namespace ColorExtension

namespace MatrixExtension {

/// Vertical, in degrees.
float ToFieldOfView(const Matrix4x4& projection);
constexpr float ToAspectRatio(const Matrix4x4& projection) {
  return projection(1, 1) / projection(0, 0);
}

}  // namespace MatrixExtension

namespace BoundsExtension {

/// A point in the box or on its faces.
Vector3 Random(const Bounds& bounds);

}  // namespace BoundsExtension
}  // namespace ZAvedureve
