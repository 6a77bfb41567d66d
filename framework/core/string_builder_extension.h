#pragma once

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
/// UTF-32 for char32_t.
template <class Unit>
concept CodeUnit =
    platform::Character<Unit> || std::same_as<Unit, char8_t> || std::same_as<Unit, unsigned char>;

/// A text in another encoding, or a vector, array or span of code units, which has no text form of
/// its own.
template <class Value>
concept CodeUnitArray =
    std::ranges::input_range<Value> && CodeUnit<std::ranges::range_value_t<Value>> &&
    !std::convertible_to<const Value&, std::string_view>;

/// A pointer to a text in another encoding that ends with a null character.
template <class Value>
concept CodeUnitString =
    std::is_pointer_v<Value> && CodeUnit<std::remove_cv_t<std::remove_pointer_t<Value>>> &&
    !std::convertible_to<const Value&, std::string_view>;

/// A surrogate pair is one character.
template <CodeUnitArray Units>
std::string CharactersOf(const Units& units) {
  using Unit = std::ranges::range_value_t<Units>;
  std::string text;
  if constexpr (std::same_as<Unit, char16_t>) {
    std::u16string wide;
    for (const char16_t unit : units) wide += unit;
    text = platform::utf8::FromUtf16(wide);
  } else if constexpr (std::same_as<Unit, char32_t>) {
    for (const char32_t character : units) platform::utf8::Append(text, character);
  } else {
    for (const Unit unit : units) text += static_cast<char>(unit);
  }
  return text;
}

/// The value's text, or the characters of a text in another encoding or of an array of code units,
/// after the delimiter unless the builder is empty. A null pointer to such a text writes nothing. A
/// string literal's null character at its end is no part of its text.
template <class Value>
void Append(std::string& builder, const Value& value, char delimiter) {
  std::string text;
  if constexpr (std::is_array_v<Value> && CodeUnitArray<Value>) {
    std::span<const std::remove_extent_t<Value>> units(value);
    if (units.back() == 0) units = units.first(units.size() - 1);
    text = CharactersOf(units);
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
