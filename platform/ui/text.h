#pragma once

#include <optional>
#include <string>

#include "platform/ui/geometry.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace platform {

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

constexpr auto NamesOf(HorizontalOverflow) { return ConsecutiveNames("Wrap", "Overflow"); }
constexpr auto NamesOf(VerticalOverflow) { return ConsecutiveNames("Truncate", "Overflow"); }

/// Shows a text, rasterised for its canvas's scale. Its mesh has four vertices for each character
/// that is not cut off, spaces and line breaks included.
class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& type);

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { ChangeSize(text_, std::move(text)); }

  /// Null for the default one.
  const Ref<Font>& GetFont() const { return format_.font; }
  void SetFont(Ref<Font> font) { ChangeSize(format_.font, std::move(font)); }
  int FontSize() const { return format_.size; }
  void SetFontSize(int size) { ChangeSize(format_.size, size); }
  FontStyle GetFontStyle() const { return format_.style; }
  void SetFontStyle(FontStyle style) { ChangeSize(format_.style, style); }
  float LineSpacing() const { return format_.lineSpacing; }
  void SetLineSpacing(float spacing) { ChangeSize(format_.lineSpacing, spacing); }

  /// Whether tags are read as markup; off at first, so that text from outside is safe to show.
  bool SupportRichText() const { return supportRichText_; }
  void SetSupportRichText(bool support) { ChangeSize(supportRichText_, support); }

  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { ChangeMesh(alignment_, alignment); }
  /// Aligns the glyphs' ink instead of the room that the font gives them.
  bool AlignByGeometry() const { return alignByGeometry_; }
  void SetAlignByGeometry(bool byGeometry) { ChangeMesh(alignByGeometry_, byGeometry); }

  HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalOverflow mode) { ChangeSize(horizontalOverflow_, mode); }
  /// Truncating drops whole lines, but never the first.
  VerticalOverflow GetVerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalOverflow mode) { ChangeMesh(verticalOverflow_, mode); }
  /// Whether "…" ends a text that is truncated, and cuts short a line that is too wide.
  bool HasEllipsis() const { return ellipsis_; }
  void SetHasEllipsis(bool ellipsis) { ChangeMesh(ellipsis_, ellipsis); }

  /// In place of the font size, takes the largest between the two limits at which the text fits.
  bool ResizeTextForBestFit() const { return bestFit_; }
  void SetResizeTextForBestFit(bool bestFit) { ChangeSize(bestFit_, bestFit); }
  int ResizeTextMinSize() const { return minSize_; }
  void SetResizeTextMinSize(int size) { ChangeMesh(minSize_, size); }
  int ResizeTextMaxSize() const { return maxSize_; }
  void SetResizeTextMaxSize(int size) { ChangeSize(maxSize_, size); }

  Ref<Texture> GetTexture() const override { return texture_; }
  Rect Extent() const override;
  /// The width without wrapping, and the height at the present width.
  float PreferredSize(Axis axis) const override;

 protected:
  void OnEnable() override;
  void OnRectChanged() override;
  void PopulateMesh(MeshBuilder& mesh) override;

 private:
  template <class T>
  void ChangeSize(T& setting, std::type_identity_t<T> value) {
    if (!ChangeMesh(setting, std::move(value))) return;
    unwrappedSize_.reset();
    wrappedSize_.reset();
    Layout::Invalidate(*this);
  }

  TextLayout LayOut(int fontSize, float wrapWidth) const;
  float WrapWidth() const;
  int LargestFontSize() const { return bestFit_ ? maxSize_ : format_.size; }
  int FittingFontSize() const;

  std::string text_;
  TextFormat format_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalOverflow horizontalOverflow_ = HorizontalOverflow::Wrap;
  VerticalOverflow verticalOverflow_ = VerticalOverflow::Truncate;
  int minSize_ = 10, maxSize_ = 40;
  bool supportRichText_ = false, alignByGeometry_ = false, ellipsis_ = false, bestFit_ = false;

  Ref<Texture> texture_;
  /// The wrapped size is the width that was given and the height that followed.
  mutable std::optional<Vector2> unwrappedSize_, wrappedSize_;
  float lastWidth_ = 0;
};

}  // namespace platform
