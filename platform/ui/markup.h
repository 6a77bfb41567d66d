#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/graphics/font.h"
#include "platform/math/color.h"

namespace platform {

/// What markup says about a character, on top of its text's own settings.
struct CharacterStyle {
  FontStyle fontStyle = FontStyle::Normal;
  std::optional<int> size;
  std::optional<Color32> color;
};

struct StyledCharacter {
  char32_t character = 0;
  CharacterStyle style;
};

enum class Markup { Literal, Interpreted };

/// Decodes a text. Each line break, "\r\n" included, becomes one line feed.
///
/// The tags are <b>, <i>, <size=20> and <color=#RRGGBB>, each in force until its closing tag or the
/// end. Anything else, such as a tag that closes nothing, is ordinary text.
std::vector<StyledCharacter> ReadCharacters(std::string_view text, Markup markup);

}  // namespace platform
