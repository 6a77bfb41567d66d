#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/math/rect.h"

namespace platform {

struct FontFile;

/// How much of each pixel a glyph covers.
struct GlyphPicture {
  /// Of the lower left pixel, from the pen on the baseline.
  Vector2Int offset;
  Vector2Int size;
  /// Row by row from the top.
  std::vector<std::uint8_t> coverage;
};

/// The shape of one character. Its measures are fractions of the font size and are not fitted to
/// any pixel grid, so a text breaks into the same lines on every screen.
struct Glyph {
  /// With the pen `shift` pixels, from 0 to 1, right of a pixel's edge.
  GlyphPicture Rasterise(float pixelSize, float shift) const;

  float advance = 0;
  /// The box around what is drawn, from the pen on the baseline.
  Rect ink;
  const FontFile* file = nullptr;
  unsigned index = 0;
};

/// One style of a font, with its fallbacks. It and its glyphs last as long as the engine. Frame
/// thread only.
class FontFace {
 public:
  /// Of the default family when `font` is not live. A style that no file has is imitated. Raises
  /// InvalidOperationError on a device without fonts.
  static FontFace& Of(const Ref<Font>& font, FontStyle style);

  FontFace(std::string_view family, FontStyle style);
  ~FontFace();

  /// Above and below the baseline, both positive, as fractions of the font size.
  float Ascent() const { return ascent_; }
  float Descent() const { return descent_; }

  /// A character that no font has gets the font's own mark for that.
  const Glyph& GlyphOf(char32_t character);

 private:
  class Candidates;

  std::unique_ptr<Candidates> candidates_;
  std::unordered_map<char32_t, Glyph> glyphs_;
  float ascent_ = 0, descent_ = 0;
};

}  // namespace platform
