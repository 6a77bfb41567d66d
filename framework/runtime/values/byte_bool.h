#pragma once

#include <array>
#include <cstdint>
#include <ranges>

namespace ZAvedureve {

/// Eight flags in one byte: flag n is bit n - 1.
struct ByteBool {
  constexpr ByteBool() = default;
  constexpr explicit ByteBool(std::uint8_t bits) : val(bits) {}
  constexpr ByteBool(bool b1, bool b2, bool b3, bool b4, bool b5, bool b6, bool b7, bool b8)
      : ByteBool(std::array{b1, b2, b3, b4, b5, b6, b7, b8}) {}
  /// From the first eight flags, or as many as there are.
  constexpr explicit ByteBool(const std::ranges::range auto& flags) {
    int index = 0;
    for (const bool flag : flags) {
      if (index == 8) break;
      Set(index++, flag);
    }
  }

  /// The index of a bit, modulo 32. Bits 8 to 31 read as false and cannot be set.
  constexpr bool operator[](int index) const { return (val & Mask(index)) != 0; }
  constexpr void Set(int index, bool flag) {
    val = static_cast<std::uint8_t>(flag ? val | Mask(index) : val & ~Mask(index));
  }

  constexpr bool val1() const { return (*this)[0]; }
  constexpr bool val2() const { return (*this)[1]; }
  constexpr bool val3() const { return (*this)[2]; }
  constexpr bool val4() const { return (*this)[3]; }
  constexpr bool val5() const { return (*this)[4]; }
  constexpr bool val6() const { return (*this)[5]; }
  constexpr bool val7() const { return (*this)[6]; }
  constexpr bool val8() const { return (*this)[7]; }

  constexpr void SetVal1(bool flag) { Set(0, flag); }
  constexpr void SetVal2(bool flag) { Set(1, flag); }
  constexpr void SetVal3(bool flag) { Set(2, flag); }
  constexpr void SetVal4(bool flag) { Set(3, flag); }
  constexpr void SetVal5(bool flag) { Set(4, flag); }
  constexpr void SetVal6(bool flag) { Set(5, flag); }
  constexpr void SetVal7(bool flag) { Set(6, flag); }
  constexpr void SetVal8(bool flag) { Set(7, flag); }

  std::uint8_t val = 0;

 private:
  static constexpr std::uint32_t Mask(int index) { return 1U << (index & 31); }
};

}  // namespace ZAvedureve
