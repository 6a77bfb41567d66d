/*
 * Breaks styled characters into measured lines and then gives them positions. The constructor
 * finds each glyph and cuts the lines with EndOfLine and AddLine; Truncate may then drop or
 * shorten lines, and Place returns positioned copies. Lines are index ranges into a character list
 * that stays whole, so a shortened line can be filled again from it. There is always at least one
 * line, which Size, Truncate and Place rely on.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>
#include <limits>

namespace platform {
namespace {

using Characters = std::span<TextLayout::Character>;

/// A box that was sized for a text must hold it, whatever rounding it has been through.
constexpr float kTolerance = 0.05f;

bool IsSpace(char32_t code) {
  return code == U' ' || code == U'\t' || code == U'\n' || code == U'\u3000';
}

/// Control characters, joiners, direction marks and variation selectors.
bool IsInvisible(char32_t code) {
  return code < U' ' || (code >= 0x7F && code < 0xA0) || (code >= 0x200B && code <= 0x200F) ||
         (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
}

/// Kana and Han, which are written without spaces.
bool IsIdeograph(char32_t code) {
  return (code >= 0x3040 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF);
}

// Only the character after the gap is tested for being an ideograph, so a Latin letter that
// directly follows one stays with it.
bool CanBreakBetween(char32_t before, char32_t after) {
  return IsSpace(before) || before == U'-' || IsIdeograph(after);
}

/// Where the ink starts and ends on an axis.
struct InkSpan {
  InkSpan(Characters characters, int axis) {
    for (const TextLayout::Character& character : characters) {
      if (!character.glyph || character.glyph->ink.width <= 0) continue;
      const Rect& ink = character.glyph->ink;
      // Ink is measured up from the baseline but positions run down, so on the vertical axis the
      // span starts at the ink's top: with a baseline of 12, size 10 and a top of 0.7, it starts
      // at 5.
      const float offset = axis == 0 ? ink.x : -ink.Max().y;
      const float first = character.position[axis] + offset * character.size;
      start = std::min(start, first);
      end = std::max(end, first + ink.Size()[axis] * character.size);
    }
    // The limits are still crossed if nothing had ink; an empty span at zero keeps those extremes
    // out of the alignment.
    if (start > end) start = end = 0;
  }

  float start = std::numeric_limits<float>::max();
  float end = std::numeric_limits<float>::lowest();
};

}  // namespace

TextLayout::TextLayout(std::span<const StyledCharacter> text, const TextFormat& format,
                       float wrapWidth)
    : face_(FontFace::Of(format.font, format.style)),
      size_(static_cast<float>(std::max(format.size, 1))),
      lineSpacing_(format.lineSpacing) {
  characters_.reserve(text.size());
  for (const auto& [code, style] : text) {
    const FontStyle fontStyle = format.style | style.fontStyle;
    FontFace& face = fontStyle == format.style ? face_ : FontFace::Of(format.font, fontStyle);
    // A tab is a control character and would otherwise get no glyph and no width. The stored code
    // stays a tab.
    const char32_t shown = code == U'\t' ? U' ' : code;
    characters_.push_back({code, IsInvisible(shown) ? nullptr : &face.GlyphOf(shown),
                           style.size ? static_cast<float>(*style.size) : size_, style.color});
  }

  // EndOfLine returns an index beyond the one it is given, so every pass makes progress.
  for (std::size_t begin = 0; begin < characters_.size(); begin = lines_.back().end) {
    AddLine(begin, EndOfLine(begin, wrapWidth));
  }
  // A final line break opens one more line: "a\n" gives the ranges 0 to 2 and 2 to 2.
  if (text.empty() || text.back().character == U'\n') AddLine(text.size(), text.size());
}

std::size_t TextLayout::EndOfLine(std::size_t begin, float wrapWidth) const {
  std::size_t lastBreak = begin;
  float pen = 0;
  for (std::size_t at = begin; at < characters_.size(); ++at) {
    const char32_t code = characters_[at].code;
    if (code == U'\n') return at + 1;
    pen += characters_[at].Advance();
    // The first character is accepted however wide it is, and spaces may hang over the edge
    // without ending the line.
    if (at == begin || IsSpace(code)) continue;
    // The break is noted before the width is tested, so the character that overflows can itself
    // start the next line. With advances of 10 and a width of 40, "ab cd" overflows at "d" and
    // breaks at index 3, before "c".
    if (CanBreakBetween(characters_[at - 1].code, code)) lastBreak = at;
    if (pen > wrapWidth + kTolerance) return lastBreak > begin ? lastBreak : at;
  }
  return characters_.size();
}

void TextLayout::AddLine(std::size_t begin, std::size_t end) {
  Line line{begin, end};
  // An empty line has no character to take its height from, so it uses the format's size.
  float pen = 0, largest = begin == end ? size_ : 0;
  for (const Character& character : std::span(characters_).subspan(begin, end - begin)) {
    pen += character.Advance();
    if (!IsSpace(character.code)) line.width = pen;
    largest = std::max(largest, character.size);
  }

  line.baseline = face_.Ascent() * largest;
  if (!lines_.empty()) {
    const Line& above = lines_.back();
    // Spacing scales the line above's descent plus this line's ascent, never the first baseline.
    // At size 10 with an ascent of 0.8 and a descent of 0.2, the baselines are 8 and 18, or 8 and
    // 23 with a spacing of 1.5.
    line.baseline = above.baseline + (above.bottom - above.baseline + line.baseline) * lineSpacing_;
  }
  line.bottom = line.baseline + face_.Descent() * largest;
  lines_.push_back(line);
}

Vector2 TextLayout::Size() const {
  return {std::ranges::max(lines_, {}, &Line::width).width, lines_.back().bottom};
}

bool TextLayout::Fits(Vector2 box) const {
  const Vector2 excess = Size() - box;
  return excess.x <= kTolerance && excess.y <= kTolerance;
}

void TextLayout::Truncate(Vector2 box, Ending ending) {
  const std::size_t lineCount = lines_.size();
  while (lines_.size() > 1 && lines_.back().bottom > box.y + kTolerance) lines_.pop_back();
  if (ending == Ending::Plain) return;
  for (Line& line : lines_) {
    // Only the last remaining line stands for the dropped ones; other lines get an ellipsis just
    // for being too wide.
    const bool isCutOff = &line == &lines_.back() && lines_.size() < lineCount;
    if (isCutOff || line.width > box.x + kTolerance) EndWithEllipsis(line, box.x);
  }
}

/// Fills the line anew, since a word that had moved to the next one can now be shown in part.
void TextLayout::EndWithEllipsis(Line& line, float width) const {
  // The ellipsis's room is taken first. If nothing fits beside it, it stands alone, even when it
  // is wider than the box.
  float pen = Ellipsis().Advance();
  line.hasEllipsis = true;
  line.end = line.begin;
  line.width = pen;
  for (std::size_t at = line.begin; at < characters_.size(); ++at) {
    pen += characters_[at].Advance();
    if (characters_[at].code == U'\n' || pen > width + kTolerance) break;
    // A space uses room but does not move the end, so the ellipsis follows a visible character.
    // With all advances 10 and a width of 40, "ab cd" becomes "ab…" with a width of 30.
    if (IsSpace(characters_[at].code)) continue;
    line.end = at + 1;
    line.width = pen;
  }
}

// Takes the format's own face and size and no colour, whatever markup the cut text had.
TextLayout::Character TextLayout::Ellipsis() const { return {U'…', &face_.GlyphOf(U'…'), size_}; }

std::vector<TextLayout::Character> TextLayout::Place(Vector2 box, Vector2 leadingShare,
                                                     Fitting fitting) const {
  const auto align = [&](Characters characters, int axis, float length) {
    float start = 0;
    if (fitting == Fitting::Ink) {
      const InkSpan ink(characters, axis);
      start = ink.start;
      length = ink.end - ink.start;
    }
    // A length of 60 in a box of 100 with a share of 0.5 moves by 20. Text that is too long gives
    // a negative shift: at 120 it moves by -10 and spills over both sides equally.
    const float shift = (box[axis] - length) * leadingShare[axis] - start;
    for (Character& character : characters) character.position[axis] += shift;
  };

  std::vector<Character> placed;
  for (const Line& line : lines_) {
    const std::size_t first = placed.size();
    const auto characters = std::span(characters_).subspan(line.begin, line.end - line.begin);
    placed.insert(placed.end(), characters.begin(), characters.end());
    if (line.hasEllipsis) placed.push_back(Ellipsis());

    float pen = 0;
    // The span is taken only after the line's characters are added, since growing the vector may
    // move them.
    for (Character& character : Characters(placed).subspan(first)) {
      character.position = {pen, line.baseline};
      pen += character.Advance();
    }
    align(Characters(placed).subspan(first), 0, line.width);
  }
  // Lines are aligned one by one across, but all together down, which keeps the distances between
  // their baselines.
  align(placed, 1, lines_.back().bottom);
  return placed;
}

}  // namespace platform
