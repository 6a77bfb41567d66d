#pragma once

#include <string>
#include <string_view>
#include <vector>

// Operations on ASCII, which leave every other byte of a UTF-8 text alone.

namespace platform {

constexpr bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }
constexpr bool IsLetter(char letter) { return (letter | 0x20) >= 'a' && (letter | 0x20) <= 'z'; }

/// Without the white space at both ends.
std::string_view Trim(std::string_view text);

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view left, std::string_view right);

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

constexpr bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

}  // namespace platform
