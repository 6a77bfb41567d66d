/*
 * Converts between UTF-8 text in memory and the bytes of a chosen encoding. UTF-16 and UTF-32 go
 * through a string of code units, which two templates split into bytes or join from them in the
 * byte order of the encoding. Byte-order marks are handled apart: encoding adds none and decoding
 * removes none, so a caller detects and strips them itself.
 */
#include "framework/runtime/formats/text_encoding.h"

#include <bit>

#include "platform/base/utf8.h"

namespace ZAvedureve {

namespace utf8 = platform::utf8;

namespace {

using namespace std::string_view_literals;

std::endian ByteOrder(TextEncoding encoding) {
  using enum TextEncoding;
  return encoding == Utf16BigEndian || encoding == Utf32BigEndian ? std::endian::big
                                                                  : std::endian::little;
}

// How far byte number `at` of a unit lies from the unit's low end. U+20AC as a 16-bit unit has
// shifts 0 and 8 in little-endian order, giving AC 20, and 8 and 0 in big-endian order, giving 20
// AC.
template <class Unit>
std::size_t ShiftOfByte(std::size_t at, std::endian order) {
  return 8 * (order == std::endian::little ? at : sizeof(Unit) - 1 - at);
}

template <class Unit>
std::string ToBytes(const std::basic_string<Unit>& units, std::endian order) {
  std::string bytes;
  for (const Unit unit : units) {
    for (std::size_t at = 0; at < sizeof(Unit); ++at) {
      bytes += static_cast<char>(unit >> ShiftOfByte<Unit>(at, order));
    }
  }
  return bytes;
}

template <class Unit>
std::basic_string<Unit> ToUnits(std::string_view bytes, std::endian order) {
  std::basic_string<Unit> units;
  for (; bytes.size() >= sizeof(Unit); bytes.remove_prefix(sizeof(Unit))) {
    char32_t unit = 0;
    for (std::size_t at = 0; at < sizeof(Unit); ++at) {
      // Where char is signed, a byte such as 0xE9 would widen to a negative number and set all the
      // higher bits of the unit; the mask keeps its eight bits alone.
      unit |= (bytes[at] & 0xFFU) << ShiftOfByte<Unit>(at, order);
    }
    units += static_cast<Unit>(unit);
  }
  // A tail too short for a unit still leaves a trace: five bytes of UTF-16 give two units and one
  // U+FFFD.
  if (!bytes.empty()) units += static_cast<Unit>(utf8::kReplacement);
  return units;
}

std::string ValidUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) utf8::Append(text, utf8::TakeFirst(bytes));
  return text;
}

std::string ToLatin1(std::string_view text) {
  std::string bytes;
  while (!text.empty()) {
    const char32_t character = utf8::TakeFirst(text);
    bytes += character <= 0xFF ? static_cast<char>(character) : '?';
  }
  return bytes;
}

std::string FromLatin1(std::string_view bytes) {
  std::string text;
  // A Latin1 byte is its own code point, so 0xE9 becomes the two UTF-8 bytes C3 A9.
  for (const char byte : bytes) utf8::Append(text, byte & 0xFFU);
  return text;
}

}  // namespace

std::string_view Preamble(TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return "\xEF\xBB\xBF"sv;
    case TextEncoding::Utf16LittleEndian: return "\xFF\xFE"sv;
    case TextEncoding::Utf16BigEndian: return "\xFE\xFF"sv;
    // The sv suffix keeps the zero bytes. A view made from a plain literal would end at the first
    // of them, which would turn this mark into that of UTF-16 and the next one into an empty view.
    case TextEncoding::Utf32LittleEndian: return "\xFF\xFE\0\0"sv;
    case TextEncoding::Utf32BigEndian: return "\0\0\xFE\xFF"sv;
    default: return {};
  }
}

std::optional<TextEncoding> EncodingOfPreamble(std::string_view bytes) {
  using enum TextEncoding;
  // UTF-32 comes first, as its little-endian mark begins with that of UTF-16.
  for (const TextEncoding encoding :
       {Utf8, Utf32LittleEndian, Utf32BigEndian, Utf16LittleEndian, Utf16BigEndian}) {
    // Latin1 is left out of the list because its preamble is empty, and any bytes begin with an
    // empty view.
    if (bytes.starts_with(Preamble(encoding))) return encoding;
  }
  return std::nullopt;
}

std::string EncodeText(std::string_view text, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return std::string(text);
    case TextEncoding::Latin1: return ToLatin1(text);
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian: return ToBytes(utf8::ToUtf16(text), ByteOrder(encoding));
    default: return ToBytes(utf8::Decode(text), ByteOrder(encoding));
  }
}

std::string DecodeText(std::string_view bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Utf8: return ValidUtf8(bytes);
    case TextEncoding::Latin1: return FromLatin1(bytes);
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
      return utf8::FromUtf16(ToUnits<char16_t>(bytes, ByteOrder(encoding)));
    default: return utf8::Encode(ToUnits<char32_t>(bytes, ByteOrder(encoding)));
  }
}

}  // namespace ZAvedureve
