#pragma once

#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/loose_value.h"

namespace ZAvedureve {

using platform::Format;
using platform::FormatArgument;
using platform::FormatList;

enum class EmptyEntries { Keep, Drop };

/// Positions and lengths count characters, not bytes. Any thread.
namespace stringExtension {

/// A null C string reads as the empty text, which a string_view cannot be made from.
constexpr std::string_view NullAsEmpty(const char* text) {
  if (text == nullptr) return {};
  return text;
}

constexpr bool Exists(std::string_view text) { return !text.empty(); }
constexpr bool Exists(const char* text) { return Exists(NullAsEmpty(text)); }
constexpr bool IsEmpty(std::string_view text) { return text.empty(); }
constexpr bool IsEmpty(const char* text) { return IsEmpty(NullAsEmpty(text)); }

/// White space is only tab, line feed, carriage return and blank.
constexpr bool IsNullOrWhiteSpace(std::string_view text) {
  return text.find_first_not_of("\t\n\r ") == text.npos;
}
constexpr bool IsNullOrWhiteSpace(const char* text) {
  return IsNullOrWhiteSpace(NullAsEmpty(text));
}

std::string ToFormat(std::string_view format, const auto&... arguments) {
  return Format(format, arguments...);
}

/// An array, vector or span of FormatArgument, as FormatList takes it.
template <class Arguments>
concept ArgumentArray = std::convertible_to<const Arguments&, std::span<const FormatArgument>>;

/// The arguments taken from an array in place of one argument each.
std::string ToFormat(std::string_view format, const ArgumentArray auto& arguments) {
  return FormatList(format, std::span<const FormatArgument>(arguments));
}

/// As many of the characters as there are. A negative start or length raises OutOfRangeError.
std::string TrySubstring(std::string_view text, int startIndex, int length);

/// Reads a slice of digits alone, and wraps round past 32 bits. Raises FormatError for another
/// character and OutOfRangeError for a slice that leaves the text.
int ParseInt32(std::string_view text, int offset, int length);

/// Appends `last` unless the text is empty or ends with it.
std::string FixEnd(std::string text, char32_t last);
inline std::string FixEnd(const char* text, char32_t last) {
  return FixEnd(std::string(NullAsEmpty(text)), last);
}

/// Pieces of `range` characters and the rest; at least one. A range below 1 raises ArgumentError.
std::vector<std::string> SplitRange(std::string_view text, int range);

/// Cuts at each of the characters in `separators`, or at white space when there are none.
std::vector<std::string> Split(std::string_view text, EmptyEntries empty,
                               std::string_view separators);

inline std::vector<std::string> SplitRemoved(std::string_view text, std::string_view separators) {
  return Split(text, EmptyEntries::Drop, separators);
}

std::string JoinToString(const std::ranges::input_range auto& items, std::string_view separator) {
  std::string text;
  for (bool first = true; const auto& item : items) {
    if (!std::exchange(first, false)) text += separator;
    text += LooseValue::ToString(item).value_or("");
  }
  return text;
}

}  // namespace stringExtension
}  // namespace ZAvedureve
