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

using platform::Bounds;
using platform::Color;
using platform::FloatTuple;
using platform::Lerp;
using platform::Number;
using platform::Rect;
using platform::RectOffset;
using platform::Truncate;

/// Numbers and vectors follow an easing that overshoots; all other values stop at their ends.
template <class T>
concept Extrapolated = Number<T> ||(FloatTuple<T> && !std::same_as<T, Color>);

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
  return Truncate(Extrapolate(static_cast<float>(from), static_cast<float>(difference), ratio));
}

template <class T>
constexpr T Interpolate(const T& from, const T& to, float ratio) {
  return Lerp(from, to, ratio);
}

constexpr Rect Interpolate(const Rect& from, const Rect& to, float ratio) {
  const auto at = [&](float Rect::*part) { return Lerp(from.*part, to.*part, ratio); };
  return {at(&Rect::x), at(&Rect::y), at(&Rect::width), at(&Rect::height)};
}

constexpr RectOffset Interpolate(const RectOffset& from, const RectOffset& to, float ratio) {
  const auto at = [&](int RectOffset::*side) {
    return Truncate(Lerp(static_cast<float>(from.*side), static_cast<float>(to.*side), ratio));
  };
  return {at(&RectOffset::left), at(&RectOffset::right), at(&RectOffset::top),
          at(&RectOffset::bottom)};
}

constexpr Bounds Interpolate(const Bounds& from, const Bounds& to, float ratio) {
  return {Lerp(from.center, to.center, ratio), Lerp(from.extents, to.extents, ratio)};
}

}  // namespace ZAvedureve::TweenAction
