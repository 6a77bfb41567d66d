#pragma once

#include "platform/scene/script_component.h"

namespace ZAvedureve {

/// The component that runs the tween engine's two passes.
class STweenHost final : public platform::ScriptComponent {
 public:
  /// Takes one from the scenes, or makes one, and sets it running under the hidden root.
  static void Install();

 private:
  void OnFrame() override;
  void OnLateFrame() override;
};

}  // namespace ZAvedureve
