#pragma once

#include "platform/ui/ui_element.h"

namespace platform {

/// Anchors its object, whose parent must cover the screen, to the screen's safe area.
class SafeArea final : public UiElement {
 private:
  void OnEnable() override { Follow(); }
  void OnFrame() override { Follow(); }

  void Follow();
};

}  // namespace platform
