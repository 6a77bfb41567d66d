#pragma once

#include <cstdint>
#include <string>

namespace ZAvedureve::NumberHelper {

inline constexpr std::int64_t KB = 1024, MB = KB * KB, GB = MB * KB;

/// A count of bytes for people to read, such as "819 Byte" or "0.80 KB", in the device's culture.
std::string ToByte(std::int64_t size);

}  // namespace ZAvedureve::NumberHelper
