#pragma once

#include <any>
#include <cmath>
#include <optional>
#include <string>

#include "framework/core/nullable.h"
#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "platform/math/quaternion.h"

/// Reads loosely typed data: each conversion gives nothing where the stored value does not fit.
///
/// A stored value has a type of its own, or is a std::any that holds a bool, a number, a character,
/// a text, a vector, a rotation, a vector of ints, floats, texts or anys, or a map of anys by text.
/// An enumeration is recognised only outside a std::any.
namespace ZAvedureve::LooseValue {

/// Texts are parsed. Integers keep their low bits. Floats are cut off and stop at the ends of the
/// range, but a long double, which stands for a decimal, must fit.
template <platform::Parsable Result, class Stored>
std::optional<Result> To(const Stored& value);

/// For bool, int, std::int64_t, std::uint64_t, float and double.
template <platform::Parsable Result>
std::optional<Result> FromAny(const std::any& value);

template <platform::Integer Result>
std::optional<Result> TruncateChecked(long double value) {
  const long double whole = std::trunc(value);
  const Result result = platform::Truncate<Result>(whole);
  return result == whole ? std::optional(result) : std::nullopt;
}

template <platform::Parsable Result, class Stored>
std::optional<Result> To(const Stored& value) {
  constexpr bool kIsWhole = platform::Integer<Result>;
  if (IsMissing(value)) return std::nullopt;
  if constexpr (std::same_as<Stored, std::any>) {
    return FromAny<Result>(value);
  } else if constexpr (std::convertible_to<const Stored&, std::string_view>) {
    return platform::TryParse<Result>(value);
  } else if constexpr (Nullable<Stored>) {
    return To<Result>(*value);
  } else if constexpr (std::is_enum_v<Stored>) {
    return To<Result>(static_cast<long double>(value));
  } else if constexpr (kIsWhole && std::same_as<Stored, long double>) {
    return TruncateChecked<Result>(value);
  } else if constexpr (kIsWhole && std::floating_point<Stored>) {
    if (std::is_unsigned_v<Result> && value < 0) return platform::Truncate<std::int64_t>(value);
    return platform::Truncate<Result>(value);
  } else if constexpr (std::is_arithmetic_v<Stored> && (kIsWhole || !platform::Character<Stored>)) {
    return static_cast<Result>(value);
  } else {
    return std::nullopt;
  }
}

std::optional<std::string> ToString(const std::any& value);

template <class Stored>
std::optional<std::string> ToString(const Stored& value) {
  return IsMissing(value) ? std::nullopt : std::optional(platform::ToText(value));
}

/// From a vector, a list of at least three numbers or texts, or a map of "x", "y" and "z".
std::optional<platform::Vector3> ToVector3(const std::any& value);

/// The same with four, but not from a list of ints.
std::optional<platform::Quaternion> ToQuaternion(const std::any& value);

}  // namespace ZAvedureve::LooseValue
