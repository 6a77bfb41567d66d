#pragma once

#include <compare>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/base/numeric.h"

namespace ZAvedureve::NumberExtension {

/// Wraps round past 32 bits.
int Sum(std::span<const int> values);
float Sum(std::span<const float> values);

/// "02:05" for 125.7 seconds.
std::string ToRemainTime_MM_SS(float time);
/// The same above a minute; below it the seconds alone, and from 10 down with one decimal.
std::string ToRemainTime_Discarding_MM_SS_F(float time);

/// Whether they differ by less than the smallest positive float.
bool EqualsEpsilon(float a, float b);

namespace detail {

/// How `left` compares with `right` by value: two integers exactly, whatever their signedness, and
/// a pair with a floating-point number in the wider floating type, as arithmetic would convert
/// them.
template <platform::Number Left, platform::Number Right>
constexpr std::partial_ordering CompareValues(Left left, Right right) {
  if constexpr (platform::Integer<Left> && platform::Integer<Right>) {
    if (std::cmp_less(left, right)) return std::partial_ordering::less;
    if (std::cmp_greater(left, right)) return std::partial_ordering::greater;
    return std::partial_ordering::equivalent;
  } else {
    using Common = std::common_type_t<Left, Right>;
    return static_cast<Common>(left) <=> static_cast<Common>(right);
  }
}

}  // namespace detail

/// The bounds are inside. Not-a-number is neither in nor out.
template <platform::Number Value, platform::Number Min, platform::Number Max>
constexpr bool IsIn(Value value, Min min, Max max) {
  return detail::CompareValues(min, value) <= 0 && detail::CompareValues(value, max) <= 0;
}

template <platform::Number Value, platform::Number Min, platform::Number Max>
constexpr bool IsOut(Value value, Min min, Max max) {
  return detail::CompareValues(value, min) < 0 || detail::CompareValues(value, max) > 0;
}

}  // namespace ZAvedureve::NumberExtension
