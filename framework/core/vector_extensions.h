#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/format.h"
#include "platform/math/quaternion.h"

/// For 2D and 3D vectors. Each returns a new value and changes nothing.
namespace ZAvedureve::VectorExtensions {

template <class V>
concept Vector = std::same_as<V, platform::Vector2> || std::same_as<V, platform::Vector3>;

/// A vector that has all these axes.
template <class V, int... Axes>
concept VectorWith = Vector<V> &&((Axes < V::kSize) && ...);

namespace detail {

inline constexpr int kX = 0, kY = 1, kZ = 2;

struct Replace {
  constexpr float operator()(float, float value) const { return value; }
};

template <class Combine, int... Axes>
struct Edit {
  template <VectorWith<Axes...> V = platform::Vector3>
  [[nodiscard]] constexpr V operator()(V vector, float value) const {
    ((vector[Axes] = Combine()(vector[Axes], value)), ...);
    return vector;
  }
};

template <int Axis>
struct Reset {
  template <VectorWith<Axis> V = platform::Vector3>
  [[nodiscard]] constexpr V operator()(V vector) const {
    return Edit<Replace, Axis>()(vector, 0);
  }
};

template <int Axis>
struct Only {
  template <VectorWith<Axis> V = platform::Vector3>
  [[nodiscard]] constexpr V operator()(V vector) const {
    return Edit<Replace, Axis>()(V(), vector[Axis]);
  }
};

struct Snap {
  template <Vector V = platform::Vector3>
  [[nodiscard]] V operator()(V vector) const {
    return Map([this](float part) { return std::abs(part) < threshold ? 0 : part; }, vector);
  }

  double threshold;
};

template <Vector V>
std::vector<V> CombineEach(const std::vector<V>& vectors, V operand, auto combine) {
  std::vector<V> result = vectors;
  for (V& vector : result) vector = combine(vector, operand);
  return result;
}

}  // namespace detail

constexpr platform::Vector3 ToVector3(float value) { return {value, value, value}; }
constexpr platform::Vector3 ToRight(float value) { return {value, 0, 0}; }
constexpr platform::Vector3 ToUp(float value) { return {0, value, 0}; }
constexpr platform::Vector3 ToForward(float value) { return {0, 0, value}; }

// Each takes (vector).
inline constexpr detail::Reset<detail::kX> ResetX;
inline constexpr detail::Reset<detail::kY> ResetY;
inline constexpr detail::Reset<detail::kZ> ResetZ;
inline constexpr detail::Only<detail::kX> OnlyX;
inline constexpr detail::Only<detail::kY> OnlyY;
inline constexpr detail::Only<detail::kZ> OnlyZ;

// Each takes (vector), and sets the components that are nearer to 0 than its threshold to 0.
inline constexpr detail::Snap ZEROe3{0.001};
inline constexpr detail::Snap ZEROe4{0.0001};
inline constexpr detail::Snap ZEROe5{0.00001};

// Each takes (vector, value).
inline constexpr detail::Edit<detail::Replace, detail::kX> SetX;
inline constexpr detail::Edit<detail::Replace, detail::kY> SetY;
inline constexpr detail::Edit<detail::Replace, detail::kZ> SetZ;
inline constexpr detail::Edit<detail::Replace, detail::kX, detail::kY> SetXY;
inline constexpr detail::Edit<detail::Replace, detail::kY, detail::kZ> SetYZ;
inline constexpr detail::Edit<detail::Replace, detail::kX, detail::kZ> SetXZ;
inline constexpr detail::Edit<std::plus<>, detail::kX> AddX;
inline constexpr detail::Edit<std::plus<>, detail::kY> AddY;
inline constexpr detail::Edit<std::plus<>, detail::kZ> AddZ;
inline constexpr detail::Edit<std::plus<>, detail::kX, detail::kY, detail::kZ> Adds;
inline constexpr detail::Edit<std::multiplies<>, detail::kX> MultiX;
inline constexpr detail::Edit<std::multiplies<>, detail::kY> MultiY;
inline constexpr detail::Edit<std::multiplies<>, detail::kZ> MultiZ;
inline constexpr detail::Edit<std::multiplies<>, detail::kX, detail::kY> MultiXY;
inline constexpr detail::Edit<std::multiplies<>, detail::kY, detail::kZ> MultiYZ;
inline constexpr detail::Edit<std::multiplies<>, detail::kX, detail::kZ> MultiXZ;

template <Vector V>
constexpr V Multiply(V a, V b) {
  return a * b;
}

template <Vector V>
constexpr V Divide(V a, V b) {
  return a / b;
}

template <Vector V>
std::vector<V> Plus(const std::vector<V>& vectors, V operand) {
  return detail::CombineEach(vectors, operand, std::plus());
}

template <Vector V>
std::vector<V> Multiply(const std::vector<V>& vectors, V operand) {
  return detail::CombineEach(vectors, operand, std::multiplies());
}

template <Vector V>
std::vector<V> Divide(const std::vector<V>& vectors, V operand) {
  return detail::CombineEach(vectors, operand, std::divides());
}

constexpr float MaxValue(platform::Vector2 vector) { return std::max(vector.x, vector.y); }
constexpr float MaxValue(platform::Vector3 vector) {
  return std::max({vector.x, vector.y, vector.z});
}
constexpr float MinValue(platform::Vector2 vector) { return std::min(vector.x, vector.y); }
constexpr float MinValue(platform::Vector3 vector) {
  return std::min({vector.x, vector.y, vector.z});
}

/// Of the components.
constexpr float Average(platform::Vector2 vector) { return (vector.x + vector.y) * 0.5f; }
constexpr float Average(platform::Vector3 vector) {
  return (vector.z + (vector.x + vector.y)) * 0.33333334f;
}
/// Not-a-number for no vectors.
platform::Vector3 Average(std::span<const platform::Vector3> vectors);

platform::Vector3 Abs(platform::Vector3 vector);
platform::Vector3 Clamp(platform::Vector3 vector, platform::Vector3 min, platform::Vector3 max);
bool IsNaN(platform::Vector3 vector);

/// To multiples of `step`, halves to the even one. A step of 0 raises ArgumentError.
platform::Vector3 Round(platform::Vector3 vector, float step);

inline platform::Quaternion ToLookQuaternion(platform::Vector3 direction) {
  return platform::Quaternion::LookRotation(direction);
}
inline platform::Quaternion ToQuaternion(platform::Vector3 degrees) {
  return platform::Quaternion::FromEuler(degrees);
}

/// The first of the nearest points; `point` itself when there are none.
platform::Vector3 NearPoint(std::span<const platform::Vector3> points, platform::Vector3 point);

/// "(1.00, 2.50)" for two decimals.
template <Vector V>
std::string ToString(V vector, int decimals) {
  const std::string format = "f" + platform::ToText(decimals);
  std::string text;
  for (int axis = 0; axis < V::kSize; ++axis) {
    text.append(axis == 0 ? "(" : ", ").append(platform::ToText(vector[axis], format));
  }
  return text + ")";
}

}  // namespace ZAvedureve::VectorExtensions
