#include "platform/base/utf8.h"

#include <bit>

namespace platform::utf8 {
namespace {

constexpr char32_t kHighSurrogates = 0xD800, kLowSurrogates = 0xDC00, kFirstPaired = 0x10000;

bool IsAmong(char32_t surrogates, char32_t unit) { return (unit & ~0x3FFU) == surrogates; }

bool IsScalar(char32_t value) { return value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF); }

int EncodedLength(char32_t value) {
  return value < 0x80 ? 1 : value < 0x800 ? 2 : value < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const int length = std::countl_one(lead);
  if (length < 2 || length > 4 || std::ssize(text) < length - 1) return kReplacement;
  char32_t value = lead & (0x7F >> length);
  for (const char next : text.substr(0, length - 1)) {
    if ((next & 0xC0) != 0x80) return kReplacement;
    value = value << 6 | (next & 0x3F);
  }
  if (!IsScalar(value) || EncodedLength(value) != length) return kReplacement;
  text.remove_prefix(length - 1);
  return value;
}

void Append(std::string& text, char32_t character) {
  if (!IsScalar(character)) character = kReplacement;
  const int length = EncodedLength(character);
  const unsigned leadBits = length == 1 ? 0 : 0xFF00U >> length;
  text += static_cast<char>(leadBits | character >> 6 * (length - 1));
  for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) {
    text += static_cast<char>(0x80 | (character >> shift & 0x3F));
  }
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeFirst(text);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  while (!text.empty()) {
    const char32_t character = TakeFirst(text);
    if (character < kFirstPaired) {
      units += static_cast<char16_t>(character);
    } else {
      units += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> 10));
      units += static_cast<char16_t>(kLowSurrogates + (character & 0x3FF));
    }
  }
  return units;
}

std::string FromUtf16(std::u16string_view units) {
  std::string text;
  for (std::size_t at = 0; at < units.size(); ++at) {
    char32_t character = units[at];
    if (IsAmong(kHighSurrogates, character) && at + 1 < units.size() &&
        IsAmong(kLowSurrogates, units[at + 1])) {
      character = kFirstPaired + ((character & 0x3FF) << 10 | (units[++at] & 0x3FF));
    }
    Append(text, character);
  }
  return text;
}

}  // namespace platform::utf8
