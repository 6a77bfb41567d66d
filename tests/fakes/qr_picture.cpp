/*
 * Paints a photograph of a QR code pixel by pixel, without an image library. Draw maps each pixel
 * back into the code's grid and shades it, two Blur passes soften the result, and QrPicture adds
 * noise and widens each shade to RGBA.
 */
#include "tests/fakes/qr_picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

#include <qrencode.h>

#include "platform/base/error.h"

namespace tests {
namespace {

using namespace platform;

/// Brightness from 0 to 255, top row first.
using Shades = std::vector<float>;

float ShadeOfModule(const QRcode& code, int column, int row) {
  constexpr int kBorder = 4;
  constexpr float kInk = 30, kPaper = 235, kSurroundings = 120;
  // Counts modules beyond the nearest edge and is at most 0 inside the code. For a width of 21,
  // column 24 gives 4, still white border, and column 25 gives 5, the surroundings.
  const int outside = std::max({-column, -row, column + 1 - code.width, row + 1 - code.width});
  if (outside > 0) return outside > kBorder ? kSurroundings : kPaper;
  return code.data[row * code.width + column] & 1 ? kInk : kPaper;
}

Shades Draw(const QRcode& code, const QrShot& shot) {
  const double angle = shot.degrees * std::numbers::pi / 180;
  const double modulesPerPixel = static_cast<double>(code.width) / shot.codeSize;
  const double cosine = std::cos(angle) * modulesPerPixel, sine = std::sin(angle) * modulesPerPixel;
  const auto module = [&code](double fromMiddle) {
    // Rounds down rather than toward zero, so -0.5 becomes module -1 and not a second module 0.
    return static_cast<int>(std::floor(fromMiddle + code.width / 2.0));
  };
  Shades shades;
  for (int row = 0; row < shot.height; ++row) {
    const float light = 1 - 0.4f * static_cast<float>(row) / static_cast<float>(shot.height);
    for (int column = 0; column < shot.width; ++column) {
      const double x = column - shot.width / 2.0, y = row - shot.height / 2.0;
      shades.push_back(light * ShadeOfModule(code, module(x * cosine + y * sine),
                                             module(y * cosine - x * sine)));
    }
  }
  return shades;
}

/// Averages each shade with `radius` others on either side, which lie `stride` apart.
Shades Blur(const Shades& shades, std::ptrdiff_t radius, std::ptrdiff_t stride) {
  // Steps past either end of the buffer reuse the first or last shade, so the divisor is the same
  // everywhere.
  Shades blurred(shades.size());
  for (std::ptrdiff_t at = 0; at < std::ssize(shades); ++at) {
    for (std::ptrdiff_t step = -radius; step <= radius; ++step) {
      blurred[at] +=
          shades[std::clamp<std::ptrdiff_t>(at + step * stride, 0, std::ssize(shades) - 1)];
    }
    blurred[at] /= static_cast<float>(2 * radius + 1);
  }
  return blurred;
}

}  // namespace

Picture QrPicture(const std::string& text, const QrShot& shot) {
  const std::unique_ptr<QRcode, void (*)(QRcode*)> code(
      QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), QRcode_free);
  if (!code) throw ArgumentError("No QR code holds this text");

  Picture picture{shot.width, shot.height};
  // Keeps its default seed, so the same shot has the same noise in every run.
  std::minstd_rand random;
  std::uniform_int_distribution noise(-shot.noise, shot.noise);
  // Blurs along the rows, then down the columns, where neighbours lie one picture width apart.
  for (float shade :
       Blur(Blur(Draw(*code, shot), shot.blurRadius, 1), shot.blurRadius, shot.width)) {
    const auto grey =
        static_cast<std::uint8_t>(std::clamp(static_cast<int>(shade) + noise(random), 0, 255));
    // Clamped before it is narrowed: 235 + 30 would wrap round to 9 in eight bits.
    picture.rgba.insert(picture.rgba.end(), {grey, grey, grey, 255});
  }
  return picture;
}

}  // namespace tests
