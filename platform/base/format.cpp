/*
 * Fills patterns such as "{0,8:F2}" with arguments and writes numbers with a culture's separators.
 * FormatList copies plain text and hands what stands between braces to FormatItem, which asks the
 * argument for its text and pads it. IntegerText and RealText write a number from a format letter
 * and an optional count of digits, and share Localise for the separators. A malformed item or
 * number format raises FormatError.
 */
#include "platform/base/format.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/parse.h"
#include "platform/base/text.h"

namespace platform {
namespace {

constexpr int kDefaultDecimals = 2;

struct NumberFormat {
  char letter;
  std::optional<int> count;
};

[[noreturn]] void ThrowBadNumberFormat(std::string_view format) {
  throw FormatError(Format("'{0}' is no format for this number", format));
}

NumberFormat ReadNumberFormat(std::string_view format) {
  const std::string_view digits = format.substr(1);
  if (digits.size() > 2 || !std::ranges::all_of(digits, IsDigit)) ThrowBadNumberFormat(format);
  return {format.front(), TryParse<int>(digits)};
}

/// Gives a number that is written with a full stop the culture's separators.
std::string Localise(std::string text, char letter, const Culture& culture) {
  std::size_t point = std::min(text.find('.'), text.size());
  if (point < text.size()) text[point] = culture.decimalSeparator;
  if (letter == 'N' || letter == 'n') {
    // The sign is not counted as a digit. Working from the right keeps the positions still to come
    // valid: "-1234567.50" has its point at 8 and gets separators at 5 and 2, as in
    // "-1,234,567.50".
    const std::size_t firstDigit = text.starts_with('-') ? 1 : 0;
    while (point > firstDigit + 3) text.insert(point -= 3, 1, culture.groupSeparator);
  }
  return text;
}

template <class Real>
std::string FormatReal(Real value, std::string_view format, const Culture& culture) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (format.empty()) return Localise(ReplaceAll(fmt::format("{}", value), "e", "E"), 'G', culture);

  const auto [letter, count] = ReadNumberFormat(format);
  if (!Contains("FfNn", {&letter, 1})) ThrowBadNumberFormat(format);
  std::string text = fmt::format("{:.{}f}", value, count.value_or(kDefaultDecimals));
  // A value that rounds to zero loses its sign: -0.001 with "F2" would otherwise read "-0.00".
  if (text.starts_with('-') && text.find_first_of("123456789") == text.npos) text.erase(0, 1);
  return Localise(std::move(text), letter, culture);
}

std::string FormatItem(std::string_view item, std::span<const FormatArgument> arguments,
                       const Culture& culture) {
  // The colon is looked for first, so that a comma in the format after it isn't taken for the
  // start of a width.
  const std::size_t colon = item.find(':');
  const std::string_view head = item.substr(0, colon);
  const std::size_t comma = head.find(',');
  const auto index = TryParse<std::size_t>(head.substr(0, comma));
  const auto width = TryParse<std::int16_t>(comma == head.npos ? "0" : head.substr(comma + 1));
  if (!index || !width || *index >= arguments.size()) {
    throw FormatError(Format("The format item {{{0}}} names no argument", item));
  }

  std::string text =
      arguments[*index].ToString(colon == item.npos ? "" : item.substr(colon + 1), culture);
  if (*width == 0) return text;
  // The width counts decoded characters, not bytes. A positive width pads on the left and a
  // negative one on the right.
  const std::ptrdiff_t missing = std::abs(*width) - std::ssize(utf8::Decode(text));
  if (missing > 0) text.insert(*width > 0 ? 0 : text.size(), missing, ' ');
  return text;
}

}  // namespace

std::string detail::IntegerText(bool negative, std::uint64_t magnitude, std::uint64_t bits,
                                std::string_view format, const Culture& culture) {
  const auto [letter, count] = ReadNumberFormat(format.empty() ? "D" : format);
  const std::string_view sign = negative ? "-" : "";
  switch (letter) {
    case 'D':
    // The count covers the digits without the sign: -5 with "D3" gives "-005".
    case 'd': return fmt::format("{}{:0{}}", sign, magnitude, count.value_or(1));
    case 'X': return fmt::format("{:0{}X}", bits, count.value_or(1));
    case 'x': return fmt::format("{:0{}x}", bits, count.value_or(1));
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
      // Staying with integers lets large values keep every digit. The decimals are plain zeros,
      // and "F0" leaves out the point as well.
      std::string text = fmt::format("{}{}", sign, magnitude);
      if (const int decimals = count.value_or(kDefaultDecimals)) {
        text.append(".").append(decimals, '0');
      }
      return Localise(std::move(text), letter, culture);
    }
    default: ThrowBadNumberFormat(format);
  }
}

// Not widened to double, since the shortest text of 0.1f as a double would show extra digits.
std::string detail::RealText(float value, std::string_view format, const Culture& culture) {
  return FormatReal(value, format, culture);
}

std::string detail::RealText(double value, std::string_view format, const Culture& culture) {
  return FormatReal(value, format, culture);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments,
                       const Culture& culture) {
  std::string text;
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char letter = pattern[at];
    if (letter != '{' && letter != '}') {
      text += letter;
    } else if (pattern.substr(at + 1).starts_with(letter)) {
      text += pattern[at++];
    } else {
      // The first closing brace ends the item, so the format inside an item can't contain one.
      const std::size_t end = pattern.find('}', at);
      if (letter == '}' || end == pattern.npos) {
        throw FormatError(Format("Unmatched brace in the format '{0}'", pattern));
      }
      text += FormatItem(pattern.substr(at + 1, end - at - 1), arguments, culture);
      at = end;
    }
  }
  return text;
}

}  // namespace platform
