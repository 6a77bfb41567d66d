#include "app/types.h"

#include "app/dialogs/loading_spinner.h"
#include "app/dialogs/ui_confirm.h"
#include "app/dialogs/ui_message_box.h"
#include "app/dialogs/ui_toast.h"
#include "app/dialogs/user_controller.h"
#include "app/home/database.h"
#include "app/home/home_page.h"
#include "app/kiosk/qr_login_page.h"
#include "app/navigation/page_controller.h"
#include "app/navigation/state_controller.h"
#include "app/network/network_manager.h"
#include "app/startup/login_webview.h"
#include "app/startup/splash_controller.h"
#include "app/test_components.h"
#include "framework/components/types.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void RegisterAppTypes() {
  RegisterComponentTypes();
  RegisterTypes<SplashController, LoginWebview>();
  RegisterTypes<NetworkManager, Database, PageController, StateController, StateItem>();
  RegisterTypes<HomePage, GameRecordList, GameRecordView, QrLoginPage>();
  RegisterTypes<UIConfirm, UIMessageBox, UIToast, UserController, LoadingSpinner>();
  RegisterTypes<TestClass, TestCompression>();
}

}  // namespace Tavo::Vazodez
