/*
 * Registers the controller's members by name and resets navigation whenever it is enabled.
 */
#include "app/navigation/page_controller.h"

#include "app/navigation/state_controller.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void PageController::Describe(TypeBuilder<PageController>& type) {
  type.Base<SBehaviour>()
      .Field("headerAnimator", &PageController::headerAnimator)
      .Field("radioGroup", &PageController::radioGroup)
      .Field("radioHome", &PageController::radioHome)
      .Field("radioNewGame", &PageController::radioNewGame)
      .Method("OpenNewGame", &PageController::OpenNewGame)
      .Method("SetHomeButton", &PageController::SetHomeButton)
      .Method("SetBackButton", &PageController::SetBackButton);
}

// Turning everything off first makes switching home on a real change. The stack is emptied before
// that, so the page pushed by its opening becomes the oldest entry.
void PageController::OnEnable() {
  radioGroup->SetAllOff();
  StateController::main()->ClearStates();
  radioHome->SetIsOn(true);
}

}  // namespace Tavo::Vazodez
