#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/vector.h"

namespace platform {

/// Channels from 0 to 1, not multiplied by alpha. It has the arithmetic of a vector.
struct Color {
  float r = 0, g = 0, b = 0, a = 0;

  static constexpr int kSize = 4;
  static constexpr Color Clear() { return {}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  /// Reads "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> TryParse(std::string_view text);

  constexpr float& operator[](int at) { return at == 0 ? r : at == 1 ? g : at == 2 ? b : a; }
  constexpr float operator[](int at) const { return at == 0 ? r : at == 1 ? g : at == 2 ? b : a; }
  std::string ToString() const;
  bool operator==(const Color&) const = default;
};

/// Eight bits a channel.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Color32&) const = default;
};

/// Clamps and rounds.
constexpr Color32 ToColor32(Color color) {
  const auto byte = [](float channel) {
    return static_cast<std::uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

constexpr Color ToColor(Color32 color) {
  const auto unit = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
  return {unit(color.r), unit(color.g), unit(color.b), unit(color.a)};
}

}  // namespace platform
