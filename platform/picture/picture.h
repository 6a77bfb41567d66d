#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Pixels as picture files hold them: four bytes each (red, green, blue, alpha), top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool operator==(const Picture&) const = default;
};

/// Reads a PNG or JPEG file's bytes. Raises FormatError for anything else, for a damaged file, and
/// for more than 8,192 pixels a side or 32 million in all. Any thread.
Picture DecodePicture(std::string_view bytes);

/// The bytes of a PNG file. Raises ArgumentError when the size and the pixels disagree. Any thread.
std::string EncodePng(const Picture& picture);

}  // namespace platform
