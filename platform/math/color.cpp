/*
 * Turns colours into text and back, reading the hex digits as one number that is cut into bytes.
 */
#include "platform/math/color.h"

#include <charconv>

namespace platform {

std::optional<Color> Color::TryParse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // "#FF8000" gives 0xFF8000 and then 0xFF8000FF, so six digits mean opaque.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
  return ToColor({byte(24), byte(16), byte(8), byte(0)});
}

std::string Color::ToString() const { return "RGBA" + Vector4{r, g, b, a}.ToString(); }

}  // namespace platform
