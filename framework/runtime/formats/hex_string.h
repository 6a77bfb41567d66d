#pragma once

#include <string>

#include "framework/runtime/formats/bytes.h"

/// Hex dumps: rows of an offset, 16 bytes in hexadecimal, and the same bytes as characters.
namespace ZAvedureve::HexString {

std::string ToString(ByteView data);
std::string ToString(ByteView data, int length);
/// Rows count from `offset`. Empty for a length of 0 or less; a range that leaves `data` raises
/// OutOfRangeError.
std::string ToString(ByteView data, int offset, int length);

}  // namespace ZAvedureve::HexString
