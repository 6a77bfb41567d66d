#pragma once

#include <concepts>
#include <cstdint>

/// The index is taken modulo 32; in a byte the bits from 8 on are clear and stay so.
namespace ZAvedureve::FlagExtension {

template <class T>
concept Flags = std::same_as<T, std::uint8_t> || std::same_as<T, int>;

constexpr std::uint32_t Bit(int index) { return std::uint32_t{1} << (index & 31); }

constexpr bool IsFlag(Flags auto flags, int index) { return (flags & Bit(index)) != 0; }

template <Flags T>
[[nodiscard]] constexpr T SetFlag(T flags, int index, bool value) {
  return static_cast<T>(value ? flags | Bit(index) : flags & ~Bit(index));
}

}  // namespace ZAvedureve::FlagExtension
