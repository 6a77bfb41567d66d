#pragma once

#include "app/prelude.h"
#include "platform/scene/script_component.h"

namespace Tavo::Vazodez {

/// Turns its object clockwise in whole steps.
class LoadingSpinner final : public ScriptComponent {
 public:
  static void Describe(TypeBuilder<LoadingSpinner>& type);

  /// Steps in a turn; fewer than 1 count as 1.
  int rotateCount = 12;
  /// Turns in a scaled second.
  float speed = 1;

 private:
  void OnFrame() override;
};

}  // namespace Tavo::Vazodez
