/*
 * Turns placed glyphs into quads on one shared texture and remembers them by glyph, size and
 * shift. QuadsOf tries the whole text on the current texture; when a glyph finds no room, it
 * starts an empty texture and tries the whole text again, so the quads it returns all refer to the
 * same one. The known glyphs and the packing position describe the current texture only and are
 * reset with it.
 */
#include "platform/graphics/font_atlas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/engine.h"

namespace platform {
namespace {

/// The first texture is small because making and uploading it delays the first frame.
constexpr int kFirstSide = 512, kUsualSide = 1024, kLongestSide = 4096;
/// Keeps the filter from reaching a neighbour.
constexpr int kGap = 1;
/// Larger glyphs are magnified from this size.
constexpr float kLargestSize = 256;

/// Small text looks unevenly spaced unless its glyphs can start inside a pixel.
float PenStepsPerPixel(float size) { return size < 24 ? 4 : 1; }

}  // namespace

GlyphQuads FontAtlas::QuadsOf(std::span<const PlacedGlyph> glyphs) {
  FontAtlas& atlas = Engine::State<FontAtlas>();
  if (!atlas.texture_) atlas.StartTexture(kFirstSide);

  std::vector<GlyphQuad> quads;
  // Replacements have sides of 1024, 2048 and 4096, in that order. If the last is too small as
  // well, the glyphs without room keep empty quads.
  for (int side = kUsualSide; !atlas.TryQuadsOf(glyphs, quads) && side <= kLongestSide; side *= 2) {
    atlas.StartTexture(side);
  }
  return {atlas.texture_, std::move(quads)};
}

void FontAtlas::StartTexture(int side) {
  texture_ = MakeAsset<Texture2D>(side, side, TextureFormat::Alpha8);
  // These quads point into the old texture.
  known_.clear();
  next_ = {kGap, kGap};
  rowHeight_ = 0;
}

bool FontAtlas::TryQuadsOf(std::span<const PlacedGlyph> glyphs, std::vector<GlyphQuad>& quads) {
  const std::size_t knownBefore = known_.size();
  bool complete = true;
  quads.clear();
  for (const PlacedGlyph& placed : glyphs) {
    const std::optional<GlyphQuad> quad = TryQuadOf(placed);
    // A failure does not end the loop, so on the last try the glyphs that fit still get their
    // quads.
    complete = complete && quad.has_value();
    quads.push_back(quad.value_or(GlyphQuad()));
  }
  if (known_.size() != knownBefore) texture_->Apply();
  return complete;
}

std::optional<GlyphQuad> FontAtlas::TryQuadOf(const PlacedGlyph& placed) {
  const float steps = PenStepsPerPixel(placed.size);
  // At size 10 a pen at 3.3 becomes 3.25: pixel 3 and a shift of 0.25. From size 24 on the shift
  // is 0.
  const float x = std::round(placed.pen.x * steps) / steps;
  const Vector2 pen{std::floor(x), std::round(placed.pen.y)};
  // The negated test also catches a NaN size, which would break the order of the map's keys.
  if (!placed.glyph || !(placed.size >= 1) || !std::isfinite(x)) return GlyphQuad{{pen.x, pen.y}};

  const Key key{placed.glyph, std::min(std::round(placed.size * 4) / 4, kLargestSize), x - pen.x};
  auto found = known_.find(key);
  if (found == known_.end()) {
    const std::optional<GlyphQuad> added = TryAdd(key.glyph->Rasterise(key.size, key.shift));
    if (!added) return std::nullopt;
    found = known_.emplace(key, *added).first;
  }

  const auto& [area, textureArea] = found->second;
  // Size 512 uses the picture for 256 with a zoom of 2, measured from the pen.
  const float zoom = std::max(placed.size / kLargestSize, 1.0f);
  return GlyphQuad{Rect::FromCorners(pen + area.Min() * zoom, pen + area.Max() * zoom),
                   textureArea};
}

std::optional<GlyphQuad> FontAtlas::TryAdd(const GlyphPicture& picture) {
  const int side = texture_->Width();
  const auto [width, height] = picture.size;
  // With a side of 512, a glyph 15 wide at x = 500 needs 516, so it starts the next row, above the
  // tallest glyph of this one.
  if (next_.x + width + kGap > side) next_ = {kGap, next_.y + std::exchange(rowHeight_, 0) + kGap};
  if (next_.x + width + kGap > side || next_.y + height + kGap > side) return std::nullopt;

  const Vector2Int corner = next_;
  next_.x += width + kGap;
  rowHeight_ = std::max(rowHeight_, height);
  // Coverage starts at the top row and the texture at the bottom one, so rows are flipped.
  for (int at = 0; at < width * height; ++at) {
    texture_->SetPixel(corner.x + at % width, corner.y + height - 1 - at / width,
                       ToColor({255, 255, 255, picture.coverage[at]}));
  }

  // Divides by 1 for pixels from the pen, and by the side for fractions of the texture.
  const auto areaAt = [&](Vector2Int min, int pixelsPerUnit) {
    const auto units = [&](int pixels) {
      return static_cast<float>(pixels) / static_cast<float>(pixelsPerUnit);
    };
    return Rect{units(min.x), units(min.y), units(picture.size.x), units(picture.size.y)};
  };
  return GlyphQuad{areaAt(picture.offset, 1), areaAt(corner, side)};
}

}  // namespace platform
