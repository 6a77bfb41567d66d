#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/base/format.h"
#include "platform/base/utf8.h"
#include "platform/math/quaternion.h"

/// The builder is a std::string.
namespace ZAvedureve::StringBuilderExtension {

/// A unit of a text's encoding: UTF-8 for char, char8_t and unsigned char, UTF-16 for char16_t,
/// UTF-32 for char32_t, and for wchar_t UTF-16 or UTF-32 as its width is 16 or 32 bits.
template <class Unit>
concept CodeUnit = platform::Character<Unit> || std::same_as<Unit, char8_t> ||
    std::same_as<Unit, unsigned char> || std::same_as<Unit, wchar_t>;

/// A character on its own; an unsigned char on its own is a byte, a number.
template <class Value>
concept LoneCharacter = CodeUnit<Value> && !std::same_as<Value, unsigned char>;

/// A built-in array of code units, a string literal among them: a buffer whose text ends at its
/// first null character, or at its end when it holds none.
template <class Value>
concept CodeUnitBuffer =
    std::is_bounded_array_v<Value> && CodeUnit<std::remove_cv_t<std::remove_extent_t<Value>>>;

template <class Units>
concept CodeUnitRange =
    std::ranges::input_range<Units> && CodeUnit<std::ranges::range_value_t<Units>>;

/// A text in another encoding, or a vector, std::array or span of code units, which has no text
/// form of its own. Each carries its length, so a null unit in it is a character like any other.
template <class Value>
concept CodeUnitArray =
    CodeUnitRange<Value> && !std::convertible_to<const Value&, std::string_view>;

/// A pointer to a text in another encoding that ends with a null character.
template <class Value>
concept CodeUnitString =
    std::is_pointer_v<Value> && CodeUnit<std::remove_cv_t<std::remove_pointer_t<Value>>> &&
    !std::convertible_to<const Value&, std::string_view>;

/// A surrogate pair is one character.
template <CodeUnitRange Units>
std::string CharactersOf(const Units& units) {
  using Unit = std::ranges::range_value_t<Units>;
  std::string text;
  if constexpr (sizeof(Unit) == 1) {
    for (const Unit unit : units) text += static_cast<char>(unit);
  } else if constexpr (sizeof(Unit) == 2) {
    std::u16string wide;
    for (const Unit unit : units) wide += static_cast<char16_t>(unit);
    text = platform::utf8::FromUtf16(wide);
  } else {
    static_assert(sizeof(Unit) == 4);
    for (const Unit unit : units) platform::utf8::Append(text, static_cast<char32_t>(unit));
  }
  return text;
}

/// The value's text, or the characters of a character, of a text in another encoding or of an
/// array of code units, after the delimiter unless the builder is empty. A null pointer to such a
/// text writes nothing.
template <class Value>
void Append(std::string& builder, const Value& value, char delimiter) {
  std::string text;
  if constexpr (CodeUnitBuffer<Value>) {
    const std::span units(value);
    text = CharactersOf(std::ranges::subrange(units.begin(), std::ranges::find(units, 0)));
  } else if constexpr (LoneCharacter<Value>) {
    text = CharactersOf(std::span(&value, 1));
  } else if constexpr (CodeUnitArray<Value>) {
    text = CharactersOf(value);
  } else if constexpr (CodeUnitString<Value>) {
    if (value != nullptr) text = CharactersOf(std::basic_string_view(value));
  } else {
    text = platform::ToText(value);
  }
  if (!builder.empty()) builder += delimiter;
  builder += text;
}

void AppendTab(std::string& builder, const auto& value) { Append(builder, value, '\t'); }
inline void AppendTab(std::string& builder) { AppendTab(builder, ""); }

/// The components, with commas between them and nothing else.
template <platform::FloatTuple Vector>
std::string& AppendV(std::string& builder, Vector vector) {
  for (int axis = 0; axis < Vector::kSize; ++axis) {
    builder.append(axis == 0 ? "" : ",").append(platform::ToText(vector[axis]));
  }
  return builder;
}

inline std::string& AppendV(std::string& builder, platform::Quaternion rotation) {
  return AppendV(builder, platform::Vector4{rotation.x, rotation.y, rotation.z, rotation.w});
}

inline std::string ToStringAndClear(std::string& builder) { return std::exchange(builder, {}); }

}  // namespace ZAvedureve::StringBuilderExtension
