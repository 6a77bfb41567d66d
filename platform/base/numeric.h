#pragma once

#include <concepts>
#include <limits>
#include <type_traits>

namespace platform {

template <class T>
concept Character = std::same_as<T, char> || std::same_as<T, char16_t> || std::same_as<T, char32_t>;

/// A whole-number type: neither bool nor a character.
template <class T>
concept Integer = std::integral<T> && !std::same_as<T, bool> && !Character<T>;

template <class T>
concept Number = Integer<T> || std::floating_point<T>;

/// Cuts off the fraction. Values beyond the range give its nearest end, not-a-number gives 0.
template <Integer Result = int, std::floating_point Real>
constexpr Result Truncate(Real value) {
  using Limits = std::numeric_limits<Result>;
  if (value != value) return 0;
  if (value <= static_cast<Real>(Limits::min())) return Limits::min();
  if (value >= static_cast<Real>(Limits::max())) return Limits::max();
  return static_cast<Result>(value);
}

}  // namespace platform
