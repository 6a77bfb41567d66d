#pragma once

#include "platform/ui/running.h"
#include "platform/ui/ui_element.h"

namespace platform {

/// Confines the graphics on and below its object, and the pointer's reach to them, to the upright
/// box around its rectangle.
class Mask final : public UiElement {
 private:
  void OnEnable() override { Running<Mask>::Add(*this); }
  void OnDisable() override { Running<Mask>::Remove(*this); }
};

}  // namespace platform
