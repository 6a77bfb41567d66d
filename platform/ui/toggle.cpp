/*
 * Flips a boolean on each click while the control is usable, and mirrors it in whether the
 * checkmark is enabled.
 */
#include "platform/ui/toggle.h"

namespace platform {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Selectable>()
      .Setting("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
      .Setting("checkmark", &Toggle::Checkmark, &Toggle::SetCheckmark)
      .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetIsOn(bool isOn) {
  if (!Change(isOn_, isOn)) return;
  ShowValue();
  // Announced last, so that listeners find the value and the checkmark already up to date.
  Announce(onValueChanged, isOn);
}

void Toggle::SetCheckmark(Ref<Graphic> checkmark) {
  checkmark_ = std::move(checkmark);
  ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // Catches up with changes made before the toggle was running, which ShowValue ignored.
  ShowValue();
}

void Toggle::ShowValue() {
  if (checkmark_ && IsRunning()) checkmark_->SetEnabled(isOn_);
}

}  // namespace platform
