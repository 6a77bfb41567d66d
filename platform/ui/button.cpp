/*
 * Raises onClick for a pointer click, but only while the button is usable.
 */
#include "platform/ui/button.h"

namespace platform {

void Button::Describe(TypeBuilder<Button>& type) {
  type.Base<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) onClick.Raise();
}

}  // namespace platform
