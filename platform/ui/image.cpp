#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/base/error.h"
#include "platform/base/numeric.h"
#include "platform/ui/geometry.h"

namespace platform {
namespace {

/// A sprite's measures; those of a missing one are empty.
struct SpriteShape {
  explicit SpriteShape(const Ref<Sprite>& sprite) {
    if (!sprite || !sprite->texture) return;
    const Vector2 whole = ToVector2(sprite->texture->Size());
    const bool isPart = sprite->rect.width > 0 && sprite->rect.height > 0;
    if (isPart)
      textureArea = Rect::FromCorners(sprite->rect.Min() / whole, sprite->rect.Max() / whole);
    size = isPart ? sprite->rect.Size() : whole;
    lowerBorder = ToVector2({sprite->border.left, sprite->border.bottom});
    upperBorder = ToVector2({sprite->border.right, sprite->border.top});
  }

  bool IsEmpty() const { return size == Vector2(); }

  Rect textureArea = kUnitRect;
  /// In pixels.
  Vector2 size, lowerBorder, upperBorder;
};

/// The largest part in the middle of the unit square that has the proportions of `inner` when the
/// square has those of `outer`.
Rect MiddlePart(Vector2 inner, Vector2 outer) {
  Vector2 share = inner / outer;
  share /= std::max(share.x, share.y);
  return Grown({0.5f, 0.5f}, share / 2);
}

void AddSliced(MeshBuilder& mesh, const Rect& area, const SpriteShape& sprite, float pixelsPerUnit,
               Color32 color) {
  // Borders that do not fit shrink alike on both axes, so that round corners stay round.
  const Vector2 borders = sprite.lowerBorder + sprite.upperBorder;
  const float density = std::max({pixelsPerUnit, borders.x / area.width, borders.y / area.height});

  const auto cell = [&](const Rect& whole, Vector2 unitsPerPixel, int column, int row) {
    const std::array lines = {whole.Min(), whole.Min() + sprite.lowerBorder * unitsPerPixel,
                              whole.Max() - sprite.upperBorder * unitsPerPixel, whole.Max()};
    return Rect::FromCorners({lines[column].x, lines[row].y},
                             {lines[column + 1].x, lines[row + 1].y});
  };
  for (int at = 0; at < 9; ++at) {
    const Rect part = cell(area, Vector2::One() / density, at % 3, at / 3);
    if (part.width <= 0 || part.height <= 0) continue;
    const Vector2 texel = sprite.textureArea.Size() / sprite.size;
    mesh.AddQuad(part, cell(sprite.textureArea, texel, at % 3, at / 3), color);
  }
}

/// A fan about the centre, inside a rim one pixel wide that fades out.
void AddRounded(MeshBuilder& mesh, const Rect& area, const Rect& textureArea, Color32 color,
                float wishedRadius, float canvasScale) {
  if (!(area.width > 0 && area.height > 0)) return;
  const auto addVertex = [&](Vector2 point, Color32 shade) {
    const Vector2 fraction = Map(Clamp01, (point - area.Min()) / area.Size());
    mesh.AddVertex({WithZ(point), shade, textureArea.PointAt(fraction)});
  };
  const float radius = std::min({wishedRadius, area.width / 2, area.height / 2});
  const float halfPixel = 0.5f / canvasScale;
  const int steps = Clamp(Truncate(std::sqrt(radius * canvasScale) * 1.5f) + 1, 2, 32);
  const Corners centers = CornersOf(Grown(area, {-radius, -radius}));

  const int center = mesh.VertexCount();
  addVertex(area.Center(), color);
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= steps; ++step) {
      const float turn = static_cast<float>(corner * steps + step) / static_cast<float>(steps);
      const Vector2 outwards{-std::sin(turn * kPi / 2), -std::cos(turn * kPi / 2)};
      addVertex(centers[corner] + outwards * std::max(radius - halfPixel, 0.0f), color);
      addVertex(centers[corner] + outwards * (radius + halfPixel), {color.r, color.g, color.b, 0});
    }
  }

  const int spokes = 4 * (steps + 1);
  for (int spoke = 0; spoke < spokes; ++spoke) {
    const int inner = center + 1 + 2 * spoke, next = center + 1 + 2 * ((spoke + 1) % spokes);
    mesh.AddTriangle(center, inner, next);
    mesh.AddTriangle(inner, inner + 1, next + 1);
    mesh.AddTriangle(next + 1, next, inner);
  }
}

}  // namespace

void Image::Describe(TypeBuilder<Image>& type) {
  type.Base<Graphic>()
      .Setting("sprite", &Image::GetSprite, &Image::SetSprite)
      .Setting("kind", &Image::Kind, &Image::SetKind)
      .Setting("fit", &Image::Fit, &Image::SetFit)
      .Setting("pixelsPerUnit", &Image::PixelsPerUnit, &Image::SetPixelsPerUnit)
      .Setting("cornerRadius", &Image::CornerRadius, &Image::SetCornerRadius)
      .Setting("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
      .Setting("fillMethod", &Image::GetFillMethod, &Image::SetFillMethod)
      .Setting("fillOrigin", &Image::FillOrigin, &Image::SetFillOrigin)
      .Setting("fillsClockwise", &Image::FillsClockwise, &Image::SetFillsClockwise);
}

void Image::SetSprite(Ref<Sprite> sprite) {
  if (ChangeMesh(sprite_, std::move(sprite))) Layout::Invalidate(*this);
}

void Image::SetKind(ImageKind kind) {
  if (ChangeMesh(kind_, kind)) Layout::Invalidate(*this);
}

void Image::SetPixelsPerUnit(float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0)) throw ArgumentError("An image's pixels per unit must be positive");
  if (ChangeMesh(pixelsPerUnit_, pixelsPerUnit)) Layout::Invalidate(*this);
}

float Image::PreferredSize(Axis axis) const {
  const SpriteShape sprite(sprite_);
  const Vector2 pixels =
      kind_ == ImageKind::Sliced ? sprite.lowerBorder + sprite.upperBorder : sprite.size;
  return pixels[IndexOf(axis)] / pixelsPerUnit_;
}

void Image::PopulateMesh(MeshBuilder& mesh) {
  Rect area = GetRect();
  if (!(area.width > 0 && area.height > 0)) return;
  const SpriteShape sprite(sprite_);
  const Color32 color = ToColor32(GetColor());
  if (kind_ == ImageKind::Sliced && !sprite.IsEmpty()) {
    AddSliced(mesh, area, sprite, pixelsPerUnit_, color);
    return;
  }

  Rect textureArea = sprite.textureArea;
  const ImageFit fit = sprite.IsEmpty() ? ImageFit::Stretch : fit_;
  if (fit == ImageFit::Contain) area = PartOf(area, MiddlePart(sprite.size, area.Size()));
  if (fit == ImageFit::Cover)
    textureArea = PartOf(textureArea, MiddlePart(area.Size(), sprite.size));

  const Fill fill = kind_ == ImageKind::Filled ? fill_ : Fill();
  if (cornerRadius_ > 0 && fill.method < FillMethod::Radial90) {
    const Rect part = StraightPart(fill);
    AddRounded(mesh, PartOf(area, part), PartOf(textureArea, part), color, cornerRadius_,
               CanvasScale());
  } else {
    AddFilledQuad(mesh, area, textureArea, color, fill);
  }
}

}  // namespace platform
