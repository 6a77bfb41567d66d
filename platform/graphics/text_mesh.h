#pragma once

#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace platform {

/// A text in 3D. It holds its settings, for scene data and tweens, and is not drawn.
class TextMesh final : public Component {
 public:
  static void Describe(TypeBuilder<TextMesh>& type);

  std::string text;
  Color color = Color::White();
  int fontSize = 0;
  float characterSize = 1;
  float lineSpacing = 1;
  float offsetZ = 0;
  float tabSize = 4;
};

}  // namespace platform
