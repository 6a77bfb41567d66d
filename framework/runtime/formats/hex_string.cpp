/*
 * Builds a hex dump row by row. The ranged overloads narrow the view first and hand it to the
 * whole-view one, so the offsets printed start again at 0.
 */
#include "framework/runtime/formats/hex_string.h"

#include <algorithm>

#include "platform/base/format.h"

namespace ZAvedureve::HexString {

using platform::CheckedIndex;
using platform::Format;

namespace {

constexpr std::size_t kColumns = 16;

void AppendRow(std::string& text, std::size_t offset, ByteView row) {
  text += Format("{0:X4}:  ", offset);
  // The loop covers all 16 columns even for a short last row: three blanks stand in for an absent
  // byte and keep the characters aligned.
  for (std::size_t column = 0; column < kColumns; ++column) {
    text += column < row.size() ? Format("{0:X2} ", row[column]) : "   ";
    if (column % 4 == 3) text += ' ';
    if (column == 7) text += ' ';
  }
  text.append(5, ' ');
  for (const std::uint8_t byte : row) {
    text += byte >= 32 && byte <= 127 ? static_cast<char>(byte) : '.';
  }
  text += "\r\n";
}

}  // namespace

std::string ToString(ByteView data) {
  std::string text;
  for (std::size_t offset = 0; offset < data.size(); offset += kColumns) {
    AppendRow(text, offset, data.subspan(offset, std::min(kColumns, data.size() - offset)));
  }
  return text;
}

std::string ToString(ByteView data, int length) { return ToString(data, 0, length); }

std::string ToString(ByteView data, int offset, int length) {
  if (length <= 0) return {};
  const std::size_t first = CheckedIndex(offset, data.size());
  // Both ends are checked: offset 4 with length 4 checks 4 and 7. The sum is made in ptrdiff_t,
  // which where wider than int cannot overflow.
  const std::size_t last = CheckedIndex(std::ptrdiff_t{offset} + length - 1, data.size());
  return ToString(data.subspan(first, last - first + 1));
}

}  // namespace ZAvedureve::HexString
