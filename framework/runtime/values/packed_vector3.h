#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/base/format.h"
#include "platform/base/numeric.h"
#include "platform/math/vector.h"

namespace ZAvedureve {

/// Three components, each a `Stored` that counts steps of 1 / `StepsPerUnit`. Fractions of a step
/// are cut off, and a value beyond the range wraps.
template <class Stored, int StepsPerUnit>
class PackedVector3 {
  static constexpr bool kHasFractions = StepsPerUnit > 1;

 public:
  using Scalar = std::conditional_t<kHasFractions, float, Stored>;

  constexpr PackedVector3() = default;
  constexpr PackedVector3(Scalar x, Scalar y, Scalar z)
      : PackedVector3(platform::Vector3{static_cast<float>(x), static_cast<float>(y),
                                        static_cast<float>(z)}) {}
  constexpr explicit PackedVector3(platform::Vector3 vector) {
    for (int axis = 0; axis < 3; ++axis) steps_[Slot(axis)] = ToSteps(vector[axis]);
  }
  /// Between the whole-number vectors: implicit to the narrower, explicit to the wider.
  template <class Other>
  requires(!kHasFractions) constexpr explicit(sizeof(Other) < sizeof(Stored))
      PackedVector3(PackedVector3<Other, 1> other)
      : PackedVector3(platform::Vector3(other)) {}

  static constexpr PackedVector3 zero() { return {}; }
  static constexpr PackedVector3 one() { return {1, 1, 1}; }
  static constexpr PackedVector3 left() { return {-1, 0, 0}; }
  static constexpr PackedVector3 right() { return {1, 0, 0}; }
  static constexpr PackedVector3 down() { return {0, -1, 0}; }
  static constexpr PackedVector3 up() { return {0, 1, 0}; }

  constexpr Scalar x() const { return (*this)[0]; }
  constexpr Scalar y() const { return (*this)[1]; }
  constexpr Scalar z() const { return (*this)[2]; }
  constexpr void SetX(Scalar value) { Set(0, value); }
  constexpr void SetY(Scalar value) { Set(1, value); }
  constexpr void SetZ(Scalar value) { Set(2, value); }

  /// Both raise OutOfRangeError for an axis other than 0, 1 and 2.
  constexpr Scalar operator[](int axis) const {
    return static_cast<Scalar>(static_cast<Scalar>(steps_[Slot(axis)]) / StepsPerUnit);
  }
  constexpr void Set(int axis, Scalar value) { steps_[Slot(axis)] = ToSteps(value); }

  constexpr operator platform::Vector3() const {
    return {static_cast<float>(x()), static_cast<float>(y()), static_cast<float>(z())};
  }

  float magnitude() const requires kHasFractions {
    return platform::Length(platform::Vector3(*this));
  }
  float sqrMagnitude() const requires kHasFractions {
    return platform::Dot(platform::Vector3(*this), platform::Vector3(*this));
  }

  std::string ToString() const { return platform::Format("({0},{1},{2})", x(), y(), z()); }

  constexpr bool Equals(PackedVector3 other) const { return *this == other; }
  bool operator==(const PackedVector3&) const = default;

  constexpr PackedVector3 operator+(PackedVector3 other) const {
    return FromSlots([&](int slot) { return steps_[slot] + other.steps_[slot]; });
  }

  constexpr PackedVector3 operator-(PackedVector3 other) const {
    return FromSlots([&](int slot) { return steps_[slot] - other.steps_[slot]; });
  }

  constexpr PackedVector3 operator*(PackedVector3 other) const {
    if constexpr (kHasFractions) {
      return PackedVector3(platform::Vector3(*this) * platform::Vector3(other));
    } else {
      return FromSlots([&](int slot) { return steps_[slot] * other.steps_[slot]; });
    }
  }

  template <platform::Number Factor>
  constexpr PackedVector3 operator*(Factor factor) const {
    if constexpr (kHasFractions || !platform::Integer<Factor>) {
      return PackedVector3(platform::Vector3(*this) * static_cast<float>(factor));
    } else {
      return FromSlots([&](int slot) { return steps_[slot] * static_cast<Stored>(factor); });
    }
  }

  friend constexpr PackedVector3 operator*(platform::Number auto factor, PackedVector3 vector) {
    return vector * factor;
  }

  /// A whole-number vector divided by the integer 0 is the zero vector.
  template <platform::Number Divisor>
  constexpr PackedVector3 operator/(Divisor divisor) const {
    if constexpr (kHasFractions || !platform::Integer<Divisor>) {
      return PackedVector3(platform::Vector3(*this) / static_cast<float>(divisor));
    } else {
      if (divisor == 0) return zero();
      return FromSlots([&](int slot) { return steps_[slot] / static_cast<std::int64_t>(divisor); });
    }
  }

 private:
  /// The whole-number vectors lie in memory as z, y, x.
  static constexpr int Slot(int axis) {
    if (axis < 0 || axis > 2) throw platform::OutOfRangeError(platform::ToText(axis));
    return kHasFractions ? axis : 2 - axis;
  }

  static constexpr Stored ToSteps(float value) {
    return static_cast<Stored>(platform::Truncate(value * StepsPerUnit));
  }

  static constexpr PackedVector3 FromSlots(auto stepsAt) {
    PackedVector3 result;
    for (int slot = 0; slot < 3; ++slot) result.steps_[slot] = static_cast<Stored>(stepsAt(slot));
    return result;
  }

  std::array<Stored, 3> steps_{};
};

/// In hundredths, from -327.68 to 327.67.
using Vector3Half = PackedVector3<std::int16_t, 100>;
using Vector3Int16 = PackedVector3<std::int16_t, 1>;
using Vector3Int8 = PackedVector3<std::int8_t, 1>;

}  // namespace ZAvedureve
