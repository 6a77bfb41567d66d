/*
 * Looks the signed-in user up afresh on each call and gives a default RUser when there is no app
 * or no user.
 */
#include "app/network/user_info.h"

#include "service_client/r_app.h"

namespace Tavo::Vazodez {

using namespace platform;

CVA::RUser UserInfo::SignedInUser() {
  const std::shared_ptr<CVA::RApp> app = CVA::RApp::FindDefault();
  return app && app->User().CurrentUser() ? *app->User().CurrentUser() : CVA::RUser();
}

}  // namespace Tavo::Vazodez
