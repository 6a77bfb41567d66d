#include "platform/ui/raw_image.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// One repetition of the texture, or a part of one, along an axis.
struct Tile {
  /// Fractions of the image.
  float start, end;
  float textureStart, textureEnd;
};

/// The mesh does the repeating, since phones can repeat only textures of certain sizes.
std::vector<Tile> TilesOf(float from, float length) {
  constexpr float kMostTiles = 256;
  from -= std::floor(from);
  if (!(std::abs(length) > 0)) return {{0, 1, from, from}};
  length = Clamp(length, -kMostTiles, kMostTiles);

  std::vector<Tile> tiles;
  const float low = std::min(from, from + length), high = std::max(from, from + length);
  for (float whole = std::floor(low); whole < high; ++whole) {
    const float start = std::max(low, whole), end = std::min(high, whole + 1);
    tiles.push_back({(start - from) / length, (end - from) / length, start - whole, end - whole});
  }
  return tiles;
}

}  // namespace

void RawImage::Describe(TypeBuilder<RawImage>& type) {
  type.Base<Graphic>()
      .Setting("texture", &RawImage::GetTexture, &RawImage::SetTexture)
      .Setting("uvRect", &RawImage::UvRect, &RawImage::SetUvRect);
}

void RawImage::PopulateMesh(MeshBuilder& mesh) {
  const std::vector<Tile> columns = TilesOf(uvRect_.x, uvRect_.width);
  for (const Tile& y : TilesOf(uvRect_.y, uvRect_.height)) {
    for (const Tile& x : columns) {
      mesh.AddQuad(
          PartOf(GetRect(), Rect::FromCorners({x.start, y.start}, {x.end, y.end})),
          Rect::FromCorners({x.textureStart, y.textureStart}, {x.textureEnd, y.textureEnd}),
          ToColor32(GetColor()));
    }
  }
}

}  // namespace platform
