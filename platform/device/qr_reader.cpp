/*
 * Reduces a texture's pixels to brightness and searches them for a QR code with ZXing. Fill and
 * Decode are separate steps, so that the slow search can run apart from the copying, but the same
 * source must not be filled while it is being decoded.
 */
#include "platform/device/qr_reader.h"

#include <algorithm>

#define ZX_USE_UTF8
#include <ZXing/ReadBarcode.h>

#include "platform/base/format.h"

namespace platform {

LuminanceSource::LuminanceSource(int width, int height) : width_(width), height_(height) {
  if (width < 1 || height < 1) throw ArgumentError("A frame's size must be positive");
  // Widened before the multiplication, so that a large frame does not overflow int.
  values_.resize(static_cast<std::size_t>(width) * height);
}

void LuminanceSource::Fill(std::span<const Color32> pixels) {
  if (pixels.size() != values_.size()) {
    throw ArgumentError(Format("The frame has {0} pixels, not {1}", values_.size(), pixels.size()));
  }
  // Left upside down, a code would be its own mirror image.
  auto row = values_.end();
  // Fills the rows from the last to the first: in a frame 2 wide and 3 high, pixels 0 and 1 become
  // values 4 and 5.
  for (; !pixels.empty(); pixels = pixels.subspan(width_)) {
    row -= width_;
    std::ranges::transform(pixels.first(width_), row, [](Color32 pixel) {
      return ZXing::RGBToLum(pixel.r, pixel.g, pixel.b);
    });
  }
}

std::optional<std::string> QrReader::Decode(const LuminanceSource& source) const {
  const auto hints = ZXing::DecodeHints()
                         .setFormats(ZXing::BarcodeFormat::QRCode)
                         .setBinarizer(ZXing::Binarizer::LocalAverage)
                         .setTryHarder(true)
                         .setMaxNumberOfSymbols(1);
  // The view refers to the source's values without copying them.
  const ZXing::ImageView image(source.Values().data(), source.Width(), source.Height(),
                               ZXing::ImageFormat::Lum);
  // Unlike ReadBarcode, this also tries smaller copies of the frame, which sharpens a blurred code.
  const ZXing::Results codes = ZXing::ReadBarcodes(image, hints);
  if (codes.empty()) return std::nullopt;
  return codes.front().text();
}

}  // namespace platform
