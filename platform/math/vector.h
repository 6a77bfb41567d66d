/*
 * Gives small float structs component-wise arithmetic from one set of templates. A struct joins by
 * having kSize and an index operator that returns float&, which is how Color gets these operators
 * without being named in the code here. Map calls a function once per component and builds the
 * result; the basic operators go through it, and the compound ones through those. Dot uses the
 * same indexing, and Length and Normalized rest on it.
 */
#pragma once

#include <cmath>
#include <concepts>
#include <string>

#include "platform/math/scalar.h"

// x points right, y up and z forward. Equality is exact.

namespace platform {

struct Vector2 {
  float x = 0, y = 0;

  static constexpr int kSize = 2;
  static constexpr Vector2 Zero() { return {}; }
  static constexpr Vector2 One() { return {1, 1}; }

  // There is no range check: an index other than 0 gives y.
  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  std::string ToString() const;
  bool operator==(const Vector2&) const = default;
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  static constexpr int kSize = 3;
  static constexpr Vector3 Zero() { return {}; }
  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }

  constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr Vector2 XY() const { return {x, y}; }
  std::string ToString() const;
  bool operator==(const Vector3&) const = default;
};

struct Vector4 {
  float x = 0, y = 0, z = 0, w = 0;

  static constexpr int kSize = 4;

  constexpr float& operator[](int axis) {
    return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w;
  }
  constexpr float operator[](int axis) const {
    return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w;
  }
  std::string ToString() const;
  bool operator==(const Vector4&) const = default;
};

// It has no kSize, so the operators below do not take it.
struct Vector2Int {
  int x = 0, y = 0;

  bool operator==(const Vector2Int&) const = default;
};

constexpr Vector3 WithZ(Vector2 point, float z = 0) { return {point.x, point.y, z}; }

/// A few floats that arithmetic treats one by one: the vectors and Color.
template <class T>
concept FloatTuple = requires(T tuple) {
  T::kSize;
  { tuple[0] } -> std::same_as<float&>;
};

/// The tuple of `function(a[i], more[i]...)`.
template <class Function, FloatTuple V, std::same_as<V>... More>
constexpr V Map(Function function, const V& a, const More&... more) {
  // Takes the same component from each argument: for a + b, at(1) is a[1] + b[1].
  const auto at = [&](int axis) -> float { return function(a[axis], more[axis]...); };
  // A plain if would not do, since a list of three values does not compile for a struct of two
  // fields. The values fill the fields in order, so index i has to stand for the i-th field.
  if constexpr (V::kSize == 2) {
    return {at(0), at(1)};
  } else if constexpr (V::kSize == 3) {
    return {at(0), at(1), at(2)};
  } else {
    return {at(0), at(1), at(2), at(3)};
  }
}

// clang-format off
template <FloatTuple V> constexpr V operator+(V a, V b) { return Map([](float l, float r) { return l + r; }, a, b); }
template <FloatTuple V> constexpr V operator-(V a, V b) { return Map([](float l, float r) { return l - r; }, a, b); }
// Component by component, not a dot product: (1, 2) * (3, 4) is (3, 8).
template <FloatTuple V> constexpr V operator*(V a, V b) { return Map([](float l, float r) { return l * r; }, a, b); }
// A zero in b is not caught and gives infinity or NaN in that component.
template <FloatTuple V> constexpr V operator/(V a, V b) { return Map([](float l, float r) { return l / r; }, a, b); }
// Comparing with NaN is false, so a NaN in b is passed over while one in a stays. Max behaves
// alike.
template <FloatTuple V> constexpr V Min(V a, V b) { return Map([](float l, float r) { return r < l ? r : l; }, a, b); }
template <FloatTuple V> constexpr V Max(V a, V b) { return Map([](float l, float r) { return r > l ? r : l; }, a, b); }
template <FloatTuple V> constexpr V operator*(V a, float k) { return Map([k](float l) { return l * k; }, a); }
template <FloatTuple V> constexpr V operator/(V a, float k) { return Map([k](float l) { return l / k; }, a); }
template <FloatTuple V> constexpr V operator*(float k, V a) { return a * k; }
template <FloatTuple V> constexpr V operator-(V a) { return a * -1.0f; }
template <FloatTuple V> constexpr V& operator+=(V& a, V b) { return a = a + b; }
template <FloatTuple V> constexpr V& operator-=(V& a, V b) { return a = a - b; }
template <FloatTuple V> constexpr V& operator*=(V& a, float k) { return a = a * k; }
template <FloatTuple V> constexpr V& operator/=(V& a, float k) { return a = a / k; }
// clang-format on

template <FloatTuple V>
constexpr float Dot(V a, V b) {
  float sum = 0;
  for (int axis = 0; axis < V::kSize; ++axis) sum += a[axis] * b[axis];
  return sum;
}

template <FloatTuple V>
float Length(V a) {
  return std::sqrt(Dot(a, a));
}

template <FloatTuple V>
float Distance(V a, V b) {
  return Length(a - b);
}

/// Zero for a vector that is too short to have a direction.
template <FloatTuple V>
V Normalized(V a) {
  const float length = Length(a);
  // (3, 4) has length 5 and gives (0.6, 0.8); a length of 0.00001 or less gives zeros instead of a
  // division by almost nothing.
  return length > 1e-5f ? a / length : V{};
}

constexpr Vector3 Cross(Vector3 a, Vector3 b) {
  // At right angles to both, with the sign set by the order: Right with Up gives Forward, and Up
  // with Right its opposite.
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace platform
