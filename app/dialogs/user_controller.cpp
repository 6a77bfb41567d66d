#include "app/dialogs/user_controller.h"

#include "app/dialogs/ui_confirm.h"
#include "app/network/network_manager.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void UserController::Describe(TypeBuilder<UserController>& type) {
  type.Base<SBehaviour>().Method("Signout", &UserController::Signout);
}

void UserController::Signout() {
  UIConfirm::Show("로그아웃 하시겠습니까?", "예", "아니오", 0, [](bool yes) {
    if (yes) NetworkManager::main()->Signout();
  });
}

}  // namespace Tavo::Vazodez
