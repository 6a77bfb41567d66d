#include "framework/core/string_extension.h"

#include "platform/base/utf8.h"

namespace ZAvedureve {

std::string_view NullableText::NotNull() const {
  if (!text_) throw platform::NullReferenceError("The text is null");
  return *text_;
}

namespace stringExtension {

namespace utf8 = platform::utf8;
using platform::ArgumentError;
using platform::Format;
using platform::FormatError;
using platform::IsDigit;
using platform::OutOfRangeError;
using platform::ToText;

namespace {

/// Takes up to `count` characters off the front of `text`.
std::string_view TakeCharacters(std::string_view& text, int count) {
  if (count < 0) throw OutOfRangeError("A position or length in a text is negative");
  const std::string_view whole = text;
  for (; count > 0 && !text.empty(); --count) utf8::TakeFirst(text);
  return whole.substr(0, whole.size() - text.size());
}

}  // namespace

std::string TrySubstring(NullableText whole, int startIndex, int length) {
  std::string_view text = whole.NotNull();
  TakeCharacters(text, startIndex);
  return std::string(TakeCharacters(text, length));
}

int ParseInt32(NullableText text, int offset, int length) {
  const std::string slice = TrySubstring(text, offset, length);
  std::uint32_t number = 0;
  for (const char digit : slice) {
    if (!IsDigit(digit)) throw FormatError(Format("'{0}' is not convert int32", slice));
    number = number * 10 + (digit - '0');
  }
  if (std::ssize(slice) < length) throw OutOfRangeError("The slice ends beyond the text");
  return static_cast<int>(number);
}

std::string FixEnd(NullableText original, char32_t last) {
  std::string text(original.OrEmpty());
  const std::string ending = ToText(last);
  if (!text.empty() && !text.ends_with(ending)) text += ending;
  return text;
}

std::vector<std::string> SplitRange(NullableText whole, int range) {
  std::string_view text = whole.NotNull();
  if (range < 1) throw ArgumentError("A piece needs at least one character");
  std::vector<std::string> pieces;
  do {
    pieces.emplace_back(TakeCharacters(text, range));
  } while (!text.empty());
  return pieces;
}

std::vector<std::string> Split(NullableText whole, EmptyEntries empty, NullableText separators) {
  std::string_view text = whole.NotNull();
  std::string_view separatorText = separators.OrEmpty();
  if (separatorText.empty()) separatorText = " \t\n\v\f\r";
  const std::u32string cuts = utf8::Decode(separatorText);
  std::vector<std::string> pieces(1);
  while (!text.empty()) {
    const std::string_view before = text;
    if (cuts.find(utf8::TakeFirst(text)) == cuts.npos) {
      pieces.back() += before.substr(0, before.size() - text.size());
    } else {
      pieces.emplace_back();
    }
  }
  if (empty == EmptyEntries::Drop) std::erase(pieces, "");
  return pieces;
}

}  // namespace stringExtension
}  // namespace ZAvedureve
