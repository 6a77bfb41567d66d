/*
 * Ties a page to the back stack: enabling it pushes it, and Active reopens it through its radio
 * item or, without one, by activating its scene object.
 */
#include "app/navigation/state_item.h"

#include "app/navigation/state_controller.h"
#include "framework/components/radio_group.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void StateItem::Active() {
  if (const Ref<RadioItem> page = GetComponent<RadioItem>()) {
    page->SetIsOn(true);
  } else {
    GetSceneObject()->SetActive(true);
  }
}

void StateItem::OnEnable() { StateController::main()->Push(this); }

}  // namespace Tavo::Vazodez
