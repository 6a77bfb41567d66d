#pragma once

#include <array>
#include <bit>

namespace ZAvedureve::BitHelper {

/// The mask of each bit.
inline constexpr std::array<int, 32> BITS = [] {
  std::array<int, 32> masks{};
  for (int index = 0; index < 32; ++index) masks[index] = 1 << index;
  return masks;
}();

/// The index of the lowest bit that is set, or -1.
constexpr int IndexOf(int bits) {
  return bits == 0 ? -1 : std::countr_zero(static_cast<unsigned>(bits));
}

/// Whether any bit of the mask is set.
constexpr bool Has(int bits, int mask) { return (bits & mask) != 0; }

}  // namespace ZAvedureve::BitHelper
