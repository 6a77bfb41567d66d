#pragma once

#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/loose_value.h"

namespace ZAvedureve {

enum class EmptyEntries { Keep, Drop };

/// A text argument that may be a null C string, which a string_view cannot be made from. It refers
/// to the caller's characters.
class NullableText {
 public:
  constexpr NullableText(const char* text) {
    if (text != nullptr) text_ = text;
  }
  constexpr NullableText(std::string_view text) : text_(text) {}
  constexpr NullableText(const std::string& text) : text_(text) {}

  /// The empty text for null.
  constexpr std::string_view OrEmpty() const { return text_.value_or(std::string_view()); }
  /// Raises platform::NullReferenceError for null.
  std::string_view NotNull() const;

 private:
  std::optional<std::string_view> text_;
};

/// Positions and lengths count characters, not bytes. A null text raises
/// platform::NullReferenceError, except where a member says what it gives. Any thread.
namespace stringExtension {

/// Not null and not empty.
constexpr bool Exists(NullableText text) { return !text.OrEmpty().empty(); }
constexpr bool IsEmpty(NullableText text) { return text.OrEmpty().empty(); }

/// White space is only tab, line feed, carriage return and blank. True for null.
constexpr bool IsNullOrWhiteSpace(NullableText text) {
  return text.OrEmpty().find_first_not_of("\t\n\r ") == std::string_view::npos;
}

std::string ToFormat(NullableText format, const auto&... arguments) {
  return platform::Format(format.NotNull(), arguments...);
}

/// An array, vector or span of FormatArgument, as FormatList takes it.
template <class Arguments>
concept ArgumentArray =
    std::convertible_to<const Arguments&, std::span<const platform::FormatArgument>>;

/// The arguments taken from an array in place of one argument each. A FormatArgument refers to its
/// value, so the values that the array's arguments were made from must outlive the call.
std::string ToFormat(NullableText format, const ArgumentArray auto& arguments) {
  return platform::FormatList(format.NotNull(),
                              std::span<const platform::FormatArgument>(arguments));
}

/// As many of the characters as there are. A negative start or length raises OutOfRangeError.
std::string TrySubstring(NullableText text, int startIndex, int length);

/// Reads a slice of digits alone, and wraps round past 32 bits. Raises FormatError for another
/// character and OutOfRangeError for a slice that leaves the text.
int ParseInt32(NullableText text, int offset, int length);

/// Appends `last` unless the text is empty or ends with it. Null gives the empty text.
std::string FixEnd(NullableText text, char32_t last);

/// Pieces of `range` characters and the rest; at least one. A range below 1 raises ArgumentError.
std::vector<std::string> SplitRange(NullableText text, int range);

/// Cuts at each of the characters in `separators`, or at white space when there are none or they
/// are null.
std::vector<std::string> Split(NullableText text, EmptyEntries empty, NullableText separators);

inline std::vector<std::string> SplitRemoved(NullableText text, NullableText separators) {
  return Split(text, EmptyEntries::Drop, separators);
}

/// A null separator is enough for one item; between two it raises NullReferenceError.
std::string JoinToString(const std::ranges::input_range auto& items, NullableText separator) {
  std::string text;
  for (bool first = true; const auto& item : items) {
    if (!std::exchange(first, false)) text += separator.NotNull();
    text += LooseValue::ToString(item).value_or("");
  }
  return text;
}

}  // namespace stringExtension
}  // namespace ZAvedureve
