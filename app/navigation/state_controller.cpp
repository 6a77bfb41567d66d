/*
 * Keeps the opened pages in `states_` and answers Escape by closing a dialog, stepping back or
 * quitting. Opening a page leads to Push; Back drops the newest entry and activates the one
 * beneath it. `exitTime_` holds the time until which another press quits.
 */
#include "app/navigation/state_controller.h"

#include <algorithm>

#include "app/dialogs/ui_confirm.h"
#include "app/dialogs/ui_message_box.h"
#include "app/dialogs/ui_toast.h"
#include "app/navigation/page_controller.h"
#include "platform/base/scope_exit.h"
#include "platform/scene/input.h"
#include "platform/scene/time.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void StateController::Describe(TypeBuilder<StateController>& type) {
  type.Base<SBehaviour>()
      .Field("exitDuration", &StateController::exitDuration)
      .Method("Back", &StateController::Back)
      .Method("ClearStates", &StateController::ClearStates);
}

void StateController::Push(Ref<StateItem> item) {
  if (ignorePush_ || std::ranges::find(states_, item) != states_.end()) return;
  states_.push_back(std::move(item));
  RefreshHeaderButton();
}

void StateController::Back() {
  if (UIMessageBox::IsShowAny()) return UIMessageBox::HideAll();
  if (UIConfirm::IsShowAny()) return UIConfirm::HideAll();
  if (states_.empty()) return;

  if (states_.size() == 1) {
    UIToast::Show("종료하시려면 취소 버튼을 한번 더 눌러주세요.", exitDuration);
    // With the default 0.8, a hint shown at time 10 lets a press up to 10.8 quit; a later one
    // shows the hint again. The initial 0 lies in the past, so the first press goes to Back.
    exitTime_ = Time::ExactNow() + exitDuration;
  } else {
    states_.pop_back();
  }
  RefreshHeaderButton();

  // Activating a page can run StateItem::OnEnable and so Push. Such pushes are refused until this
  // scope ends, even if Active throws, so going back adds no entries.
  ignorePush_ = true;
  const ScopeExit acceptPushes([this] { ignorePush_ = false; });
  states_.back()->Active();
}

void StateController::RefreshHeaderButton() {
  if (states_.size() < 2) {
    PageController::main()->SetHomeButton();
  } else {
    PageController::main()->SetBackButton();
  }
}

void StateController::OnFrame() {
  if (!Input::WentDown(Key::Escape)) return;
  if (exitTime_ < Time::ExactNow()) {
    Back();
  } else {
    Application::Quit();
  }
}

}  // namespace Tavo::Vazodez
