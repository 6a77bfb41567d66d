#pragma once

#include <string>
#include <string_view>

namespace platform::utf8 {

/// Stands for whatever is not valid UTF-8.
inline constexpr char32_t kReplacement = U'\uFFFD';

/// Takes the first character off a text that is not empty. A byte that begins no valid sequence
/// counts as one kReplacement.
char32_t TakeFirst(std::string_view& text);

/// Surrogates and values beyond Unicode are written as kReplacement.
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// A character beyond the first plane becomes a surrogate pair.
std::u16string ToUtf16(std::string_view text);
/// A surrogate pair is one character; half of one becomes kReplacement.
std::string FromUtf16(std::u16string_view units);

}  // namespace platform::utf8
