#pragma once

#include "platform/graphics/sprite.h"
#include "platform/ui/fill.h"
#include "platform/ui/graphic.h"

namespace platform {

enum class ImageKind {
  Plain,
  /// The sprite's border keeps its size and only the middle stretches.
  Sliced,
  /// Shown in part, as the fill settings say.
  Filled,
};

constexpr auto NamesOf(ImageKind) { return ConsecutiveNames("Plain", "Sliced", "Filled"); }

/// What becomes of a sprite whose proportions are not those of the rectangle.
enum class ImageFit {
  Stretch,
  /// All of it is shown, in the middle.
  Contain,
  /// Its middle fills the rectangle.
  Cover,
};

constexpr auto NamesOf(ImageFit) { return ConsecutiveNames("Stretch", "Contain", "Cover"); }

/// Shows a sprite or, without one, its plain colour.
class Image : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);

  const Ref<Sprite>& GetSprite() const { return sprite_; }
  void SetSprite(Ref<Sprite> sprite);

  ImageKind Kind() const { return kind_; }
  void SetKind(ImageKind kind);

  /// Not for a sliced image.
  ImageFit Fit() const { return fit_; }
  void SetFit(ImageFit fit) { ChangeMesh(fit_, fit); }

  /// The sprite's pixels for each unit, in its border and its preferred size: 3 for one drawn at
  /// threefold density. Raises ArgumentError unless it is positive.
  float PixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float pixelsPerUnit);

  /// Rounds a plain image or a straight fill, with a smooth edge. Half the shorter side, or more,
  /// makes a circle or a capsule.
  float CornerRadius() const { return cornerRadius_; }
  void SetCornerRadius(float radius) { ChangeMesh(cornerRadius_, radius); }

  /// Clamped to 0..1; not-a-number counts as 0.
  float FillAmount() const { return fill_.amount; }
  void SetFillAmount(float amount) { ChangeMesh(fill_.amount, amount > 0 ? Clamp01(amount) : 0); }
  FillMethod GetFillMethod() const { return fill_.method; }
  void SetFillMethod(FillMethod method) { ChangeMesh(fill_.method, method); }
  int FillOrigin() const { return fill_.origin; }
  void SetFillOrigin(int origin) { ChangeMesh(fill_.origin, origin); }
  bool FillsClockwise() const { return fill_.clockwise; }
  void SetFillsClockwise(bool clockwise) { ChangeMesh(fill_.clockwise, clockwise); }

  Ref<Texture> GetTexture() const override { return sprite_ ? sprite_->texture : nullptr; }
  /// That of the sprite, or of its border when it is sliced.
  float PreferredSize(Axis axis) const override;

 protected:
  void PopulateMesh(MeshBuilder& mesh) override;

 private:
  Ref<Sprite> sprite_;
  ImageKind kind_ = ImageKind::Plain;
  ImageFit fit_ = ImageFit::Stretch;
  float pixelsPerUnit_ = 1, cornerRadius_ = 0;
  Fill fill_;
};

}  // namespace platform
