#pragma once

#include "platform/scene/script_component.h"

namespace Tavo::Vazodez {

/// Turns its object clockwise in whole steps.
class LoadingSpinner final : public platform::ScriptComponent {
 public:
  static void Describe(platform::TypeBuilder<LoadingSpinner>& type);

  /// Steps in a turn; fewer than 1 count as 1.
  int rotateCount = 12;
  /// Turns in a scaled second.
  float speed = 1;

 private:
  void OnFrame() override;
};

}  // namespace Tavo::Vazodez
