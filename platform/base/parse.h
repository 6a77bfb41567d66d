#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/culture.h"
#include "platform/base/error.h"
#include "platform/base/numeric.h"
#include "platform/base/text.h"

namespace platform {
namespace detail {

/// Rewrites a number of `culture` in the form that std::from_chars reads.
std::string PlainReal(std::string_view text, const Culture& culture);

template <class T>
std::errc ParseInto(std::string_view text, const Culture& culture, T& value) {
  const auto readAll = [&value](std::string_view plain) {
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return end == plain.data() + plain.size() ? error : std::errc::invalid_argument;
  };
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  if constexpr (std::floating_point<T>) {
    return readAll(PlainReal(text, culture));
  } else {
    return readAll(text);
  }
}

template <>
std::errc ParseInto(std::string_view text, const Culture& culture, bool& value);

[[noreturn]] void ThrowParseError(std::errc error, std::string_view text,
                                  const std::type_info& type);

}  // namespace detail

template <class T>
concept Parsable = Number<T> || std::same_as<T, bool>;

/// Reads a whole text, with white space around it allowed. An integer is a sign and digits; a
/// float may also have the culture's separators and an exponent; a bool is "true" or "false" in any
/// letter case. Gives nothing for another text and for a value beyond the type's range.
template <Parsable T>
std::optional<T> TryParse(std::string_view text, const Culture& culture = Culture::Device()) {
  T value{};
  if (detail::ParseInto(text, culture, value) != std::errc()) return std::nullopt;
  return value;
}

/// As TryParse, but raises FormatError or OverflowError.
template <Parsable T>
T Parse(std::string_view text, const Culture& culture = Culture::Device()) {
  T value{};
  const std::errc error = detail::ParseInto(text, culture, value);
  if (error != std::errc()) detail::ThrowParseError(error, text, typeid(T));
  return value;
}

}  // namespace platform
