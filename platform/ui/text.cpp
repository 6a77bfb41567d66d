/*
 * Lays a string out with TextLayout, once to measure it and again to build its mesh from the font
 * atlas's quads. Measuring uses the largest font size allowed, while drawing uses the size that
 * fits the rectangle. Measured sizes are cached until a setting that affects them changes, and the
 * wrapped one also depends on the current width.
 */
#include "platform/ui/text.h"

#include <limits>
#include <numeric>

#include "platform/graphics/font_atlas.h"

namespace platform {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
  type.Base<Graphic>()
      .Setting("text", &Text::GetText, &Text::SetText)
      .Setting("font", &Text::GetFont, &Text::SetFont)
      .Setting("fontSize", &Text::FontSize, &Text::SetFontSize)
      .Setting("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
      .Setting("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
      .Setting("supportRichText", &Text::SupportRichText, &Text::SetSupportRichText)
      .Setting("alignment", &Text::Alignment, &Text::SetAlignment)
      .Setting("alignByGeometry", &Text::AlignByGeometry, &Text::SetAlignByGeometry)
      .Setting("horizontalOverflow", &Text::GetHorizontalOverflow, &Text::SetHorizontalOverflow)
      .Setting("verticalOverflow", &Text::GetVerticalOverflow, &Text::SetVerticalOverflow)
      .Setting("ellipsis", &Text::HasEllipsis, &Text::SetHasEllipsis)
      .Setting("resizeTextForBestFit", &Text::ResizeTextForBestFit, &Text::SetResizeTextForBestFit)
      .Setting("resizeTextMinSize", &Text::ResizeTextMinSize, &Text::SetResizeTextMinSize)
      .Setting("resizeTextMaxSize", &Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize);
}

Rect Text::Extent() const {
  const Rect rect = GetRect();
  // A side with room to spare gives a negative excess, which must not shrink the rectangle: text
  // of 120 by 16 in a box of 100 by 20 gives an excess of 20 and -4, of which 20 and 0 are used.
  const Vector2 excess =
      Vector2{PreferredSize(Axis::Horizontal), PreferredSize(Axis::Vertical)} - rect.Size();
  return Grown(rect, Max(excess, Vector2()));
}

float Text::PreferredSize(Axis axis) const {
  if (!unwrappedSize_) unwrappedSize_ = LayOut(LargestFontSize(), kUnlimited).Size();
  const float width = WrapWidth();
  // If the widest unwrapped line fits, wrapping changes nothing and its height holds as well. So
  // 150 by 16 answers both axes at a width of 200, but at 100 the height needs a second layout.
  if (axis == Axis::Horizontal || unwrappedSize_->x <= width)
    return (*unwrappedSize_)[IndexOf(axis)];

  if (!wrappedSize_ || wrappedSize_->x != width) {
    wrappedSize_ = Vector2{width, LayOut(LargestFontSize(), width).Size().y};
  }
  return wrappedSize_->y;
}

void Text::OnEnable() {
  // Recorded first, so that OnRectChanged compares with the width at enabling and not with an
  // older one.
  lastWidth_ = GetRect().width;
  Graphic::OnEnable();
}

void Text::OnRectChanged() {
  Graphic::OnRectChanged();
  // The preferred width ignores the rectangle, so a new width can only alter the height.
  if (Change(lastWidth_, GetRect().width)) Layout::Invalidate(*this, Axis::Vertical);
}

void Text::PopulateMesh(MeshBuilder& mesh) {
  const Rect rect = GetRect();
  TextLayout layout = LayOut(FittingFontSize(), WrapWidth());
  // The width matters only with an ellipsis; an unlimited height keeps every line.
  layout.Truncate(
      {rect.width, verticalOverflow_ == VerticalOverflow::Truncate ? rect.height : kUnlimited},
      ellipsis_ ? TextLayout::Ending::Ellipsis : TextLayout::Ending::Plain);
  const std::vector<TextLayout::Character> characters =
      layout.Place(rect.Size(), LeadingShare(alignment_),
                   alignByGeometry_ ? TextLayout::Fitting::Ink : TextLayout::Fitting::Metrics);

  // Pixels count from the upper left corner, which the canvas draws on a pixel's corner.
  const float scale = CanvasScale();
  // Each character gets an entry, even one without a glyph, because the loop below pairs quads and
  // characters by index. Layout distances run down while the mesh's run up, hence the negated
  // scale for y.
  std::vector<PlacedGlyph> glyphs;
  glyphs.reserve(characters.size());
  for (const TextLayout::Character& character : characters) {
    glyphs.push_back(
        {character.glyph, character.size * scale, character.position * Vector2{scale, -scale}});
  }
  const auto [texture, quads] = FontAtlas::QuadsOf(glyphs);
  texture_ = texture;

  const Vector2 corner = rect.PointAt({0, 1});
  for (std::size_t at = 0; at < quads.size(); ++at) {
    const Rect& pixels = quads[at].area;
    Color color = GetColor();
    if (const auto marked = characters[at].color)
      color = ToColor(*marked) * Color{1, 1, 1, color.a};
    mesh.AddQuad(Rect::FromCorners(corner + pixels.Min() / scale, corner + pixels.Max() / scale),
                 quads[at].textureArea, ToColor32(color));
  }
}

TextLayout Text::LayOut(int fontSize, float wrapWidth) const {
  TextFormat format = format_;
  format.size = fontSize;
  return {ReadCharacters(text_, supportRichText_ ? Markup::Interpreted : Markup::Literal), format,
          wrapWidth};
}

float Text::WrapWidth() const {
  return horizontalOverflow_ == HorizontalOverflow::Wrap ? GetRect().width : kUnlimited;
}

int Text::FittingFontSize() const {
  if (!bestFit_) return format_.size;
  // A minimum above the maximum is lowered to it. The smallest size is returned even if the text
  // does not fit at that size.
  int smallest = std::min(minSize_, maxSize_), largest = maxSize_;
  while (smallest < largest) {
    // With the larger limit first, midpoint rounds up. Between 10 and 11 it tries 11, so either
    // branch ends the search; rounding down would try 10 and, if that fits, repeat for ever.
    const int middle = std::midpoint(largest, smallest);
    if (LayOut(middle, WrapWidth()).Fits(GetRect().Size())) {
      smallest = middle;
    } else {
      largest = middle - 1;
    }
  }
  return smallest;
}

}  // namespace platform
