#pragma once

#include "platform/math/color.h"
#include "platform/scene/script_component.h"

namespace platform {

/// A UI element that is drawn.
class Graphic : public ScriptComponent {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }

 private:
  Color color_ = Color::White();
};

}  // namespace platform
