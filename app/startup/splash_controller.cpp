#include "app/startup/splash_controller.h"

#include "framework/tween/s_tween.h"
#include "platform/scene/scenes.h"
#include "service_client/logger.h"
#include "service_client/r_app.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

using namespace std::chrono_literals;
using CVA::RApp;

void SplashController::Describe(TypeBuilder<SplashController>& type) {
  type.Base<SBehaviour>()
      .Field("hostUris", &SplashController::hostUris)
      .Field("appId", &SplashController::appId)
      .Field("radioGroup", &SplashController::radioGroup)
      .Field("radioInit", &SplashController::radioInit)
      .Field("radioReconnect", &SplashController::radioReconnect)
      .Field("radioSignin", &SplashController::radioSignin)
      .Field("radioConnect", &SplashController::radioConnect);
}

void SplashController::OnCreate() {
  CVA::Utils::Logger::SetEnableDebugLog(true);
  radioGroup->SetAllOff();
  // Through the group, which may not have been created and made itself known to its items yet.
  radioGroup->SetSelectedItem(radioInit);
  STween::Initialize(1000, 1000, 10, 10, 200);
}

Task<> SplashController::StartUp() {
  const Ref<SplashController> self = this;
  co_await SelectHost();
  if (!self) co_return;
  SLog::Debug(TAG, "Select host " + RApp::DefaultInstance()->HostUri().ToString());

  co_await SignIn();
  if (!self) co_return;
  radioConnect->SetIsOn(true);
  Scenes::Load(Scenes::Active().BuildIndex() + 1);
}

Task<> SplashController::SelectHost() {
  const Ref<SplashController> self = this;
  for (std::size_t hostUriIndex = 0; self; ++hostUriIndex) {
    radioInit->SetIsOn(true);
    co_await Delay(50ms);
    if (!self) co_return;

    if (hostUris.empty()) throw InvalidOperationError("The start-up screen has no hosts to try");
    const Task<bool> attempt =
        RApp::InitializeDefaultAsync(Uri(hostUris[hostUriIndex % hostUris.size()]), appId);
    const bool answered = co_await attempt;
    if (answered || !self) co_return;

    radioReconnect->SetIsOn(true);
    co_await Delay(1000ms);
  }
}

Task<> SplashController::SignIn() {
  const Ref<SplashController> self = this;
  const std::shared_ptr<RApp> app = RApp::DefaultInstance();
  while (self && !app->User().IsAuthenticated()) {
    radioSignin->SetIsOn(true);
    while (self && radioSignin->IsOn()) co_await Delay(100ms);
    if (self) co_await app->InitAsync();
  }
}

}  // namespace Tavo::Vazodez
