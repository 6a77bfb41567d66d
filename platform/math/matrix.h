#pragma once

#include <array>

#include "platform/math/quaternion.h"
#include "platform/math/vector.h"

namespace platform {

/// Multiplies column vectors from the left; the default is the identity.
struct Matrix4x4 {
  std::array<Vector4, 4> columns = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  /// Scales, then rotates, then moves.
  static Matrix4x4 FromPose(Vector3 position, Quaternion rotation, Vector3 scale);
  /// Both project what lies along +z into the cube from -1 to 1. The field of view is vertical.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float near, float far);
  static Matrix4x4 Orthographic(Vector3 min, Vector3 max);

  constexpr float& operator()(int row, int column) { return columns[column][row]; }
  constexpr float operator()(int row, int column) const { return columns[column][row]; }

  constexpr Vector4 operator*(Vector4 v) const {
    return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
  }
  Matrix4x4 operator*(const Matrix4x4& first) const;

  /// Without the division by w that a projection needs.
  constexpr Vector3 MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4{point.x, point.y, point.z, 1};
    return {result.x, result.y, result.z};
  }

  bool operator==(const Matrix4x4&) const = default;
};

}  // namespace platform
