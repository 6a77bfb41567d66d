#pragma once

#include <span>
#include <string>
#include <type_traits>

#include "platform/base/numeric.h"

namespace ZAvedureve::NumberExtension {

using platform::Number;

/// Wraps round past 32 bits.
int Sum(std::span<const int> values);
float Sum(std::span<const float> values);

/// "02:05" for 125.7 seconds.
std::string ToRemainTime_MM_SS(float time);
/// The same above a minute; below it the seconds alone, and from 10 down with one decimal.
std::string ToRemainTime_Discarding_MM_SS_F(float time);

/// Whether they differ by less than the smallest positive float.
bool EqualsEpsilon(float a, float b);

/// The bounds are inside. Not-a-number is neither in nor out.
template <Number T>
constexpr bool IsIn(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return min <= value && value <= max;
}

template <Number T>
constexpr bool IsOut(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min || value > max;
}

}  // namespace ZAvedureve::NumberExtension
