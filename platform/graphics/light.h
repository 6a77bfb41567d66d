#pragma once

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// Holds its settings, for scene data and tweens; nothing is lit by it.
class Light final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Light>& type);

  Color color = Color::White();
  float intensity = 1;
  float shadowStrength = 1;
};

}  // namespace platform
