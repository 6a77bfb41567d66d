#include "platform/ui/markup.h"

#include <charconv>

#include "platform/base/utf8.h"

namespace platform {
namespace {

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  CharacterStyle Style() const { return tags_.empty() ? CharacterStyle() : tags_.back().style; }

  /// Takes a tag off the text, if it starts with one.
  bool TryTake(std::string_view& text) {
    constexpr std::size_t kLongestTag = std::string_view("<color=#RRGGBBAA>").size();
    if (!text.starts_with('<')) return false;
    const std::size_t end = text.substr(0, kLongestTag).find('>');
    if (end == text.npos) return false;
    const std::string_view tag = text.substr(1, end - 1);
    if (!(tag.starts_with('/') ? TryClose(tag.substr(1)) : TryOpen(tag))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

 private:
  struct Tag {
    std::string_view name;
    CharacterStyle style;
  };

  bool TryOpen(std::string_view tag) {
    const std::string_view name = tag.substr(0, tag.find('='));
    const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
    CharacterStyle style = Style();
    if (tag == "b" || tag == "i") {
      style.fontStyle = style.fontStyle | (tag == "b" ? FontStyle::Bold : FontStyle::Italic);
    } else if (name == "size") {
      int size = 0;
      const auto [end, error] = std::from_chars(value.begin(), value.end(), size);
      if (end != value.end() || size < 1) return false;
      style.size = size;
    } else if (const auto color = Color::TryParse(value); color && name == "color") {
      style.color = ToColor32(*color);
    } else {
      return false;
    }
    tags_.push_back({name, style});
    return true;
  }

  bool TryClose(std::string_view name) {
    if (tags_.empty() || tags_.back().name != name) return false;
    tags_.pop_back();
    return true;
  }

  std::vector<Tag> tags_;
};

}  // namespace

std::vector<StyledCharacter> ReadCharacters(std::string_view text, Markup markup) {
  std::vector<StyledCharacter> characters;
  characters.reserve(text.size());
  OpenTags tags;
  while (!text.empty()) {
    if (markup == Markup::Interpreted && tags.TryTake(text)) continue;
    if (text.starts_with("\r\n")) text.remove_prefix(1);
    const char32_t character = utf8::TakeFirst(text);
    characters.push_back({character == U'\r' ? U'\n' : character, tags.Style()});
  }
  return characters;
}

}  // namespace platform
