/*
 * Holds settings that take effect in two ways: alpha and pointer blocking are picked up when the
 * canvases are next walked, so a change advances the scene revision, while controls are told of
 * interactability directly.
 */
#include "platform/ui/canvas_group.h"

#include "platform/ui/running.h"
#include "platform/ui/selectable.h"

namespace platform {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
  type.Base<UiElement>()
      .Setting("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
      .Setting("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
      .Setting("blocksPointer", &CanvasGroup::BlocksPointer, &CanvasGroup::SetBlocksPointer);
}

void CanvasGroup::SetAlpha(float alpha) {
  if (Change(alpha_, alpha)) SceneRevision::Advance();
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (Change(interactable_, interactable)) TellControls();
}

void CanvasGroup::SetBlocksPointer(bool blocks) {
  if (Change(blocksPointer_, blocks)) SceneRevision::Advance();
}

void CanvasGroup::OnEnable() {
  Running<CanvasGroup>::Add(*this);
  // A group that leaves its controls usable changes nothing for them by coming or going.
  if (!interactable_) TellControls();
}

void CanvasGroup::OnDisable() {
  // Leaves the running set first, so that it no longer counts when the controls refresh.
  Running<CanvasGroup>::Remove(*this);
  if (!interactable_) TellControls();
}

void CanvasGroup::TellControls() const {
  for (const Ref<Selectable>& control : GetComponentsInChildren<Selectable>()) control->ShowState();
}

}  // namespace platform
