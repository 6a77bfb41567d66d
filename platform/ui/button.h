/*
 * Joins a selectable control with click handling and offers the click as a scene event.
 */
#pragma once

#include "platform/ui/selectable.h"

namespace platform {

class Button : public Selectable, public ClickHandler {
 public:
  static void Describe(TypeBuilder<Button>& type);

  void OnPointerClick(const PointerEvent& event) override;

  SceneEvent<> onClick;
};

}  // namespace platform
