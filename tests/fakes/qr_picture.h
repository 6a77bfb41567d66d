#pragma once

#include <string>

#include "platform/picture/picture.h"

namespace tests {

/// How a camera sees a code. Lengths are in pixels.
struct QrShot {
  int width = 360, height = 640;
  /// The code's side, without the white border around it.
  int codeSize = 200;
  float degrees = 0;
  int blurRadius = 0;
  /// How far, out of 255, a pixel's brightness may be off.
  int noise = 0;
};

/// A QR code of this text in the middle of a grey picture, in light that fades toward the bottom.
platform::Picture QrPicture(const std::string& text, const QrShot& shot = {});

}  // namespace tests
