/*
 * Draws the service's pictures pixel by pixel in memory and encodes them as PNG. The portrait and
 * the landscapes are painted on a unit square, where each shape is a distance to its edge and
 * later shapes cover earlier ones. The kiosk's screen is put together from filled rectangles
 * around a QR code. Portrait and landscapes are drawn at the first request and kept; the kiosk's
 * screen is drawn anew on each call.
 */
#include "dev_service/artwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include <qrencode.h>

#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/picture/picture.h"

namespace dev_service {
namespace {

using namespace platform;

/// 0xRRGGBB.
using Rgb = std::uint32_t;

// Shares outside 0 to 1 are clamped, which callers rely on for edges and gradients. Each channel
// is rounded by itself: half way from 0x000000 to 0xFFFFFF is 127.5, which gives 0x808080.
Rgb Mix(Rgb from, Rgb to, float share) {
  share = std::clamp(share, 0.f, 1.f);
  Rgb mixed = 0;
  for (const int shift : {0, 8, 16}) {
    const float channel = (from >> shift & 0xFF) * (1 - share) + (to >> shift & 0xFF) * share;
    mixed |= static_cast<Rgb>(std::lround(channel)) << shift;
  }
  return mixed;
}

// The size starts with a size_t, so the product isn't computed in int. Pixels begin as transparent
// black until Fill makes them opaque.
Picture NewPicture(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
}

// Paints the top row and copies it to the rows below. Nothing is clipped: the rectangle has to lie
// within the picture and be at least one pixel high.
void Fill(Picture& picture, int left, int top, int width, int height, Rgb color) {
  const std::array<std::uint8_t, 4> pixel{static_cast<std::uint8_t>(color >> 16),
                                          static_cast<std::uint8_t>(color >> 8),
                                          static_cast<std::uint8_t>(color), 0xFF};
  const auto at = [&](int x, int y) { return &picture.rgba[4 * (y * picture.width + x)]; };
  for (int x = left; x < left + width; ++x) std::ranges::copy(pixel, at(x, top));
  for (int y = top + 1; y < top + height; ++y) std::memcpy(at(left, y), at(left, top), 4 * width);
}

/// One pixel of a unit square, y downwards, as shapes are laid over it. A shape is given by the
/// distance to its edge, negative inside.
struct Sample {
  float x, y, pixelSize;
  Rgb color = 0;

  float Disc(float centerX, float centerY, float radius) const {
    return std::hypot(x - centerX, y - centerY) - radius;
  }
  // Smooths the edge over one pixel: half a pixel inside the shape covers fully, on the edge it is
  // half, half a pixel outside nothing.
  void Lay(float distance, Rgb paint) { color = Mix(color, paint, 0.5f - distance / pixelSize); }
};

template <class Painter>
std::string SquarePng(int size, Painter paint) {
  Picture picture = NewPicture(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      Sample sample{(x + 0.5f) / size, (y + 0.5f) / size, 1.f / size};
      paint(sample);
      Fill(picture, x, y, 1, 1, sample.color);
    }
  }
  return EncodePng(picture);
}

void PaintPortrait(Sample& at) {
  constexpr Rgb kSkin = 0xFFDCC2, kHair = 0x33305C;
  at.color = Mix(0xB9E6FF, 0xC9BEFF, (at.x + at.y) / 2);
  // The centre lies below the picture, so only the top of the disc shows, from y = 0.73 downwards.
  at.Lay(at.Disc(0.5f, 1.14f, 0.41f), 0x5B5BF0);
  at.Lay(at.Disc(0.5f, 0.72f, 0.085f), 0xF2C3A4);
  at.Lay(at.Disc(0.5f, 0.42f, 0.27f), kHair);
  // The larger of one distance and another negated cuts the second shape out of the first. The
  // upper disc reaches down to y = 0.42, so the hair laid before stays visible there above the
  // face.
  at.Lay(std::max(at.Disc(0.5f, 0.49f, 0.225f), -at.Disc(0.41f, 0.1f, 0.32f)), kSkin);
  for (const float side : {-1.f, 1.f}) {
    at.Lay(at.Disc(0.5f + side * 0.23f, 0.52f, 0.04f), kSkin);
    at.Lay(at.Disc(0.5f + side * 0.14f, 0.575f, 0.034f), 0xFFB9AE);
    at.Lay(at.Disc(0.5f + side * 0.085f, 0.505f, 0.022f), kHair);
  }
  // Both distances have to be negative, which leaves the part of the disc below y = 0.585.
  at.Lay(std::max(at.Disc(0.5f, 0.575f, 0.058f), 0.585f - at.y), 0xD9596B);
}

struct Landscape {
  Rgb zenith, horizon, sun, ground;
};

constexpr std::array<Landscape, 6> kLandscapes{{{0x3A3A9E, 0xC79BFF, 0xFFF6D6, 0x221F5E},
                                                {0x4FB8F5, 0xD8F6FF, 0xFFFBE0, 0x11806A},
                                                {0xFF7A85, 0xFFD9A0, 0xFFF7E8, 0x7A2E66},
                                                {0x0F5C8C, 0x6FE3DA, 0xEFFFFB, 0x0A3558},
                                                {0xFFB04F, 0xFFF0BF, 0xFFFFFF, 0xB5532E},
                                                {0x7C9CFF, 0xF3E9FF, 0xFFFFFF, 0x4654B8}}};

void PaintLandscape(Sample& at, std::size_t number) {
  const Landscape& look = kLandscapes[number];
  const auto phase = static_cast<float>(number);
  const float sun = at.Disc(0.5f + 0.22f * std::cos(2.4f * phase), 0.32f, 0.12f);
  // The sky reaches the horizon's colour at y = 2/3. The glow has a share of 0.3 at the sun's edge
  // and fades to none 0.15 away from it.
  at.color = Mix(Mix(look.zenith, look.horizon, at.y * 1.5f), look.sun, 0.3f - sun * 2);
  at.Lay(sun, look.sun);
  // From the farthest ridge to the nearest, as each covers the one before. The middle heights are
  // 0.56, 0.69 and 0.82, and the share of the ground's colour grows from 0.4 to 1.
  for (const float depth : {1.f, 2.f, 3.f}) {
    const float ridge =
        0.43f + 0.13f * depth + 0.06f * std::sin(at.x * (9 - 1.5f * depth) + 2 * depth + 3 * phase);
    at.Lay(ridge - at.y, Mix(look.horizon, look.ground, 0.1f + 0.3f * depth));
  }
}

}  // namespace

const std::string& PortraitPng() {
  static const std::string kPortrait = SquarePng(192, PaintPortrait);
  return kPortrait;
}

const std::string& LandscapePng(std::size_t number) {
  // The first request draws the whole set, and C++ lets other threads wait until it is done. Later
  // calls just pick one: with six pictures, number 7 gives the one at index 1.
  static const auto kPictures = [] {
    std::array<std::string, kLandscapes.size()> pictures;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
      pictures[index] = SquarePng(96, [index](Sample& at) { PaintLandscape(at, index); });
    }
    return pictures;
  }();
  return kPictures[number % kPictures.size()];
}

std::string KioskScreenPng(const std::string& text) {
  // Version 0 lets the library choose the smallest code that holds the text.
  QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
  if (!code) throw ArgumentError("The text does not fit into a QR code");
  const ScopeExit releaser([code] { QRcode_free(code); });

  // Everything is measured in the code's modules, so that any code fits.
  constexpr int kModule = 6, kQuietZone = 4, kBezel = 2, kSurround = 24;
  // A code of 21 modules gives a picture of 414 by 736 pixels, with the code's 126 pixels starting
  // at 144 from the left and 305 from the top.
  const int width = (code->width + 2 * kSurround) * kModule, height = width * 16 / 9;
  const int side = code->width * kModule, left = (width - side) / 2, top = (height - side) / 2;
  Picture picture = NewPicture(width, height);
  for (int y = 0; y < height; y += kModule) {
    // The last stripe may be cut short, as Fill doesn't clip: at a height of 736 it starts at 732
    // and is 4 pixels high.
    Fill(picture, 0, y, width, std::min(kModule, height - y),
         Mix(0x4A4A8C, 0x23234A, static_cast<float>(y) / height));
  }
  // The larger square comes first; the white quiet zone then covers all but a border two modules
  // wide.
  for (const auto& [modules, color] :
       {std::pair<int, Rgb>{kQuietZone + kBezel, 0x5B5BF0}, {kQuietZone, 0xFFFFFF}}) {
    const int margin = modules * kModule;
    Fill(picture, left - margin, top - margin, side + 2 * margin, side + 2 * margin, color);
  }
  for (int index = 0; index < code->width * code->width; ++index) {
    // The lowest bit says whether a module is dark; the library uses the others for the module's
    // role.
    if (!(code->data[index] & 1)) continue;
    Fill(picture, left + index % code->width * kModule, top + index / code->width * kModule,
         kModule, kModule, 0x14142B);
  }
  return EncodePng(picture);
}

}  // namespace dev_service
