#pragma once

#include "platform/ui/ui_element.h"

namespace platform {

/// Fades and switches the UI elements on and below its object.
class CanvasGroup final : public UiElement {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);

  /// Drawn as if clamped to 0..1. What it hides still catches the pointer.
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha);

  /// Whether controls may be used.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);

  /// When it does not, the pointer goes through to what is behind.
  bool BlocksPointer() const { return blocksPointer_; }
  void SetBlocksPointer(bool blocks);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void TellControls() const;

  float alpha_ = 1;
  bool interactable_ = true, blocksPointer_ = true;
};

}  // namespace platform
