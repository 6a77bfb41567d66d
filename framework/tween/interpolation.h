#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <variant>

#include "platform/base/numeric.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"

// How each type of value gets from its start to its end.

namespace ZAvedureve::TweenAction {

/// Numbers and vectors follow an easing that overshoots; all other values stop at their ends.
template <class T>
concept Extrapolated = platform::Number<T> ||
    (platform::FloatTuple<T> && !std::same_as<T, platform::Color>);

/// What holds `to - from`, where that is needed.
template <class T>
using Difference = std::conditional_t<std::same_as<T, int>, std::int64_t,
                                      std::conditional_t<Extrapolated<T>, T, std::monostate>>;

template <class T>
constexpr T Extrapolate(const T& from, const T& difference, float ratio) {
  return from + difference * ratio;
}

/// Truncated towards zero.
constexpr int Extrapolate(int from, std::int64_t difference, float ratio) {
  // A float cannot hold every int, and the ends must be met all the same.
  if (ratio == 0) return from;
  if (ratio == 1) return static_cast<int>(from + difference);
  return platform::Truncate(
      Extrapolate(static_cast<float>(from), static_cast<float>(difference), ratio));
}

template <class T>
constexpr T Interpolate(const T& from, const T& to, float ratio) {
  return platform::Lerp(from, to, ratio);
}

constexpr platform::Rect Interpolate(const platform::Rect& from, const platform::Rect& to,
                                     float ratio) {
  return {platform::Lerp(from.x, to.x, ratio), platform::Lerp(from.y, to.y, ratio),
          platform::Lerp(from.width, to.width, ratio),
          platform::Lerp(from.height, to.height, ratio)};
}

constexpr platform::RectOffset Interpolate(const platform::RectOffset& from,
                                           const platform::RectOffset& to, float ratio) {
  const auto at = [&](int platform::RectOffset::*side) {
    return platform::Truncate(
        platform::Lerp(static_cast<float>(from.*side), static_cast<float>(to.*side), ratio));
  };
  return {at(&platform::RectOffset::left), at(&platform::RectOffset::right),
          at(&platform::RectOffset::top), at(&platform::RectOffset::bottom)};
}

constexpr platform::Bounds Interpolate(const platform::Bounds& from, const platform::Bounds& to,
                                       float ratio) {
  return {platform::Lerp(from.center, to.center, ratio),
          platform::Lerp(from.extents, to.extents, ratio)};
}

}  // namespace ZAvedureve::TweenAction
