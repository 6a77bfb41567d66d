#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/color.h"

namespace platform {

/// The brightness of a frame's pixels: a copy that can be decoded while the next frame comes in.
class LuminanceSource {
 public:
  /// All black. Raises ArgumentError unless both sides are positive.
  LuminanceSource(int width, int height);

  /// Takes pixels as a texture has them, row by row from the bottom. Another number of them raises
  /// ArgumentError.
  void Fill(std::span<const Color32> pixels);

  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Top row first.
  std::span<const std::uint8_t> Values() const { return values_; }

 private:
  int width_, height_;
  std::vector<std::uint8_t> values_;
};

/// Finds QR codes at any angle. Black is told from white by each neighbourhood's own brightness, so
/// uneven light does no harm. Any thread.
class QrReader {
 public:
  /// The text of one code in the frame, or nothing.
  std::optional<std::string> Decode(const LuminanceSource& source) const;
};

}  // namespace platform
