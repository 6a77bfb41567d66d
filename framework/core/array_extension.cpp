/*
 * Checks ranges for the array templates, either by throwing or by logging, and compares byte
 * prefixes.
 */
#include "framework/core/array_extension.h"

#include "framework/core/s_log.h"

namespace ZAvedureve::ArrayExtension {

using platform::Format;
using platform::OutOfRangeError;

std::ptrdiff_t detail::CheckedRange(std::ptrdiff_t index, std::ptrdiff_t count, std::size_t size) {
  // Subtracting keeps a huge count from overflowing a sum. Among 5 elements, 3 from index 3 on
  // fail as 3 > 2, while 0 from index 5 on pass.
  if (index < 0 || count < 0 || count > static_cast<std::ptrdiff_t>(size) - index) {
    throw OutOfRangeError(Format("{0} elements from {1} on are not among {2}", count, index, size));
  }
  return index;
}

bool detail::CheckRow(std::ptrdiff_t index, std::ptrdiff_t count, std::size_t size) {
  // The error ends here, so Crop2D can go on with its other rows.
  try {
    CheckedRange(index, count, size);
    return true;
  } catch (const OutOfRangeError& error) {
    SLog::Exception(error);
    return false;
  }
}

bool StartsWith(std::span<const std::uint8_t> array, std::span<const std::uint8_t> prefix) {
  // The size is tested first because first() must not ask for more elements than there are.
  return array.size() >= prefix.size() && std::ranges::equal(array.first(prefix.size()), prefix);
}

}  // namespace ZAvedureve::ArrayExtension
