#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/font_face.h"
#include "platform/ui/markup.h"

namespace platform {

struct TextFormat {
  Ref<Font> font;
  FontStyle style = FontStyle::Normal;
  int size = 14;
  /// Multiplies the distance from line to line.
  float lineSpacing = 1;
};

/// A text broken into lines. Distances run right and down from its upper left corner.
///
/// Lines break after spaces and hyphens and between ideographs, so Korean words stay whole. A word
/// that is longer than a line breaks wherever the line is full.
class TextLayout {
 public:
  struct Character {
    char32_t code = 0;
    /// Null for one that takes no room.
    const Glyph* glyph = nullptr;
    float size = 0;
    std::optional<Color32> color;
    /// Of the pen; only from Place.
    Vector2 position;

    float Advance() const { return glyph ? glyph->advance * size : 0; }
  };

  enum class Ending { Plain, Ellipsis };
  /// What is aligned: the room that the font gives its characters, or their ink.
  enum class Fitting { Metrics, Ink };

  /// `wrapWidth` may be infinite.
  TextLayout(std::span<const StyledCharacter> text, const TextFormat& format, float wrapWidth);

  /// Without the spaces at the ends of lines. An empty text is one line high.
  Vector2 Size() const;
  bool Fits(Vector2 box) const;

  /// Drops the lines that reach below the box, but never the first. With an ellipsis, that ends
  /// the last line if lines were dropped, and each line that is too wide.
  void Truncate(Vector2 box, Ending ending);

  /// The characters of all lines in order, with `leadingShare` of the spare room before them.
  std::vector<Character> Place(Vector2 box, Vector2 leadingShare, Fitting fitting) const;

 private:
  struct Line {
    /// Indices of characters.
    std::size_t begin = 0, end = 0;
    float width = 0;
    float baseline = 0, bottom = 0;
    bool hasEllipsis = false;
  };

  std::size_t EndOfLine(std::size_t begin, float wrapWidth) const;
  void AddLine(std::size_t begin, std::size_t end);
  void EndWithEllipsis(Line& line, float width) const;
  Character Ellipsis() const;

  FontFace& face_;
  float size_, lineSpacing_;
  std::vector<Character> characters_;
  std::vector<Line> lines_;
};

}  // namespace platform
