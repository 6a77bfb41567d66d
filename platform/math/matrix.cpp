/*
 * Builds transforms and projections column by column, and multiplies matrices by transforming the
 * columns of the one that acts first.
 */
#include "platform/math/matrix.h"

namespace platform {

Matrix4x4 Matrix4x4::FromPose(Vector3 position, Quaternion rotation, Vector3 scale) {
  const auto column = [](Vector3 v, float w) { return Vector4{v.x, v.y, v.z, w}; };
  return {{column(rotation * Vector3{scale.x, 0, 0}, 0),
           column(rotation * Vector3{0, scale.y, 0}, 0),
           column(rotation * Vector3{0, 0, scale.z}, 0), column(position, 1)}};
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float near, float far) {
  const float focal = 1 / std::tan(fieldOfView * kRadiansPerDegree / 2);
  // The 1 copies z into w for the later division. With near 1 and far 3, z = 1 gives -1 / 1 and z
  // = 3 gives 3 / 3.
  return {{{{focal / aspect, 0, 0, 0},
            {0, focal, 0, 0},
            {0, 0, (far + near) / (far - near), 1},
            {0, 0, -2 * far * near / (far - near), 0}}}};
}

Matrix4x4 Matrix4x4::Orthographic(Vector3 min, Vector3 max) {
  const Vector3 size = max - min;
  // From 0 to 10 the scale is 0.2 and the shift -1.
  return FromPose(-(max + min) / size, {}, Vector3::One() * 2 / size);
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& first) const {
  return {{*this * first.columns[0], *this * first.columns[1], *this * first.columns[2],
           *this * first.columns[3]}};
}

}  // namespace platform
