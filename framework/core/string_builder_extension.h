#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/format.h"
#include "platform/math/quaternion.h"

/// The builder is a std::string.
namespace ZAvedureve::StringBuilderExtension {

using platform::Character;
using platform::FloatTuple;
using platform::Quaternion;
using platform::ToText;
using platform::Vector4;

/// A vector, array or span of characters, which has no text form of its own.
template <class Value>
concept CharacterArray =
    std::ranges::input_range<Value> && Character<std::ranges::range_value_t<Value>> &&
    !std::convertible_to<const Value&, std::string_view>;

/// The value's text, or a character array's characters, after the delimiter unless the builder is
/// empty.
template <class Value>
void Append(std::string& builder, const Value& value, char delimiter) {
  std::string text;
  if constexpr (CharacterArray<Value>) {
    for (const auto character : value) text += ToText(character);
  } else {
    text = ToText(value);
  }
  if (!builder.empty()) builder += delimiter;
  builder += text;
}

void AppendTab(std::string& builder, const auto& value) { Append(builder, value, '\t'); }
inline void AppendTab(std::string& builder) { AppendTab(builder, ""); }

/// The components, with commas between them and nothing else.
template <FloatTuple Vector>
std::string& AppendV(std::string& builder, Vector vector) {
  for (int axis = 0; axis < Vector::kSize; ++axis) {
    builder.append(axis == 0 ? "" : ",").append(ToText(vector[axis]));
  }
  return builder;
}

inline std::string& AppendV(std::string& builder, Quaternion rotation) {
  return AppendV(builder, Vector4{rotation.x, rotation.y, rotation.z, rotation.w});
}

inline std::string ToStringAndClear(std::string& builder) { return std::exchange(builder, {}); }

}  // namespace ZAvedureve::StringBuilderExtension
