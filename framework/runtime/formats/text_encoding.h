#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ZAvedureve {

/// How a text, which is UTF-8 in memory, is laid out in a file or stream.
enum class TextEncoding {
  Utf8,
  /// ISO-8859-1.
  Latin1,
  Utf16LittleEndian,
  Utf16BigEndian,
  Utf32LittleEndian,
  Utf32BigEndian,
};

/// The byte-order mark; Latin1 has none.
std::string_view Preamble(TextEncoding encoding);

/// The encoding whose preamble the bytes begin with.
std::optional<TextEncoding> EncodingOfPreamble(std::string_view bytes);

/// Writes no preamble. A character that Latin1 lacks becomes "?".
std::string EncodeText(std::string_view text, TextEncoding encoding);

/// Skips no preamble. Whatever is not valid in the encoding becomes U+FFFD.
std::string DecodeText(std::string_view bytes, TextEncoding encoding);

}  // namespace ZAvedureve
