#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

/// Fades and switches the UI elements on and below its object.
class CanvasGroup final : public Behaviour {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  float alpha = 1;
  bool interactable = true;
  bool blocksPointer = true;
};

}  // namespace platform
