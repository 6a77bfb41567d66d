#pragma once

#include <string>

#include "platform/math/vector.h"

namespace platform {

/// (x, y) is the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static constexpr Rect FromCorners(Vector2 min, Vector2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
  }

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return PointAt({0.5f, 0.5f}); }
  /// (0, 0) gives Min and (1, 1) Max.
  constexpr Vector2 PointAt(Vector2 fraction) const { return Min() + Size() * fraction; }

  /// The left and lower edges are inside, the other two are not.
  constexpr bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  std::string ToString() const;
  bool operator==(const Rect&) const = default;
};

/// A padding or margin.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;

  std::string ToString() const;
  bool operator==(const RectOffset&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vector3 center;
  /// Half the size.
  Vector3 extents;

  static constexpr Bounds FromSize(Vector3 center, Vector3 size) { return {center, size / 2}; }
  static constexpr Bounds FromCorners(Vector3 min, Vector3 max) {
    return FromSize((min + max) / 2, max - min);
  }

  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }
  constexpr Vector3 Size() const { return extents * 2; }

  std::string ToString() const;
  bool operator==(const Bounds&) const = default;
};

}  // namespace platform
