#pragma once

#include <string>
#include <string_view>

#include "platform/scene/asset.h"

namespace platform {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

constexpr auto NamesOf(FontStyle) {
  return ConsecutiveNames("Normal", "Bold", "Italic", "BoldAndItalic");
}

constexpr FontStyle operator|(FontStyle a, FontStyle b) {
  return static_cast<FontStyle>(static_cast<int>(a) | static_cast<int>(b));
}

/// A family of the fonts installed on the device. The nearest one stands in for a family that is
/// missing, and others supply the characters that it lacks.
class Font final : public Asset {
 public:
  static constexpr std::string_view kDefaultFamily = "NanumBarunGothic";

  static void Describe(TypeBuilder<Font>& type);

  std::string family{kDefaultFamily};
};

}  // namespace platform
