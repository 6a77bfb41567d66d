#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/string_extension.h"
#include "platform/base/parse.h"
#include "platform/base/utf8.h"

/// Texts to values, in the device's culture. None raises: a text that does not fit, or a null C
/// string, gives `fallback`.
namespace ZAvedureve::PrimitiveExtension {

namespace utf8 = platform::utf8;

template <platform::Number Result>
struct Parser {
  Result operator()(NullableText text, Result fallback = 0) const {
    return platform::TryParse<Result>(text.OrEmpty()).value_or(fallback);
  }
};

inline constexpr Parser<std::uint8_t> ToByte;
inline constexpr Parser<std::int8_t> ToSbyte;
inline constexpr Parser<std::int16_t> ToShort;
inline constexpr Parser<std::uint16_t> ToUShort;
inline constexpr Parser<std::int32_t> ToInt;
inline constexpr Parser<std::uint32_t> ToUint;
inline constexpr Parser<std::int64_t> ToLong;
inline constexpr Parser<std::uint64_t> ToULong;
inline constexpr Parser<float> ToFloat;
inline constexpr Parser<double> ToDouble;
inline constexpr Parser<long double> ToDecimal;

/// The only character of the text.
inline char32_t ToChar(NullableText nullable, char32_t fallback = 0) {
  std::string_view text = nullable.OrEmpty();
  if (text.empty()) return fallback;
  const char32_t character = utf8::TakeFirst(text);
  return text.empty() ? character : fallback;
}

/// True when it begins with 't', 'T' or '1'; `fallback` only when it is empty.
constexpr bool ToBool(NullableText nullable, bool fallback = false) {
  const std::string_view text = nullable.OrEmpty();
  return text.empty() ? fallback : text.find_first_of("tT1") == 0;
}

}  // namespace ZAvedureve::PrimitiveExtension
