#pragma once

#include <numbers>

namespace platform {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 57.29578f;

/// Unlike std::clamp it accepts crossed bounds: `min` is tested first.
template <class T>
constexpr T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

/// For floats, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float ratio) {
  return from + (to - from) * ratio;
}

/// With the ratio clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float ratio) {
  return LerpUnclamped(from, to, Clamp01(ratio));
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

}  // namespace platform
