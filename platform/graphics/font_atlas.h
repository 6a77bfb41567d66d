#pragma once

#include <compare>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/font_face.h"
#include "platform/graphics/texture.h"

namespace platform {

/// A glyph at a size, with its pen on the baseline; all in pixels.
struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  float size = 0;
  Vector2 pen;
};

struct GlyphQuad {
  /// On whole pixels; empty for a glyph that draws nothing.
  Rect area;
  Rect textureArea;
};

struct GlyphQuads {
  /// White, with the glyphs in its alpha.
  Ref<Texture> texture;
  std::vector<GlyphQuad> quads;
};

/// Keeps rasterised glyphs of all fonts on one texture, so that texts are drawn together. A full
/// texture is replaced and never rewritten: quads stay right for as long as they hold theirs.
class FontAtlas {
 public:
  /// One quad for each glyph. Frame thread only.
  static GlyphQuads QuadsOf(std::span<const PlacedGlyph> glyphs);

 private:
  struct Key {
    const Glyph* glyph;
    float size, shift;

    auto operator<=>(const Key&) const = default;
  };

  void StartTexture(int side);
  /// False when some glyph found no room, and got an empty quad.
  bool TryQuadsOf(std::span<const PlacedGlyph> glyphs, std::vector<GlyphQuad>& quads);
  std::optional<GlyphQuad> TryQuadOf(const PlacedGlyph& placed);
  std::optional<GlyphQuad> TryAdd(const GlyphPicture& picture);

  Ref<Texture2D> texture_;
  /// With the pen at the origin.
  std::map<Key, GlyphQuad> known_;
  /// The texture fills in rows from the bottom.
  Vector2Int next_;
  int rowHeight_ = 0;
};

}  // namespace platform
