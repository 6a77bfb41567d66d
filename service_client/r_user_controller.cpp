#include "service_client/r_user_controller.h"

#include "service_client/json_members.h"
#include "service_client/r_app.h"

namespace CVA {

using namespace platform;
using namespace Utils;

static void Read(const Json& json, GenderType& gender) {
  for (const auto& [value, name] : EnumEntries<GenderType>()) {
    if (json.is_string() && EqualsIgnoringCase(json.get_string(), name)) {
      gender = static_cast<GenderType>(value);
      return;
    }
  }
  std::int32_t number = 0;
  Utils::Read(json, number);
  gender = static_cast<GenderType>(number);
}

static void Read(const Json& json, RUser& user) {
  Populate(json, Member{"displayName", user.DisplayName}, Member{"photoUrl", user.PhotoUrl},
           Member{"gender", user.Gender});
}

RUserController::RUserController(RApp& app) : BaseController(app) { LoadCache(); }

Task<CvCommonResult> RUserController::UpdateAsync() {
  return CommonGetAsync("/api/Auth/Me", std::bind_front(&RUserController::OnUpdated, this),
                        std::bind_front(&RUserController::OnUpdateFailed, this));
}

Task<> RUserController::OnUpdated(Body body) {
  if (!currentUser_) currentUser_.emplace();
  Read(ParseJson(*body), *currentUser_);
  onChanged.Raise(*this);
  isAuthenticated_ = true;
  SaveCache();
  co_return;
}

Task<> RUserController::OnUpdateFailed(Body) {
  ForgetUser();
  co_return;
}

Task<CvCommonResult> RUserController::SignOutAsync() {
  return CommonAuthGetAsync("/api/Auth/SignOut",
                            std::bind_front(&RUserController::OnSignedOut, this));
}

Task<> RUserController::OnSignedOut(Body) {
  for (BaseController* controller : app_.GetControllers()) controller->ClearCache();
  ForgetUser();
  onChanged.Raise(*this);
  co_return;
}

void RUserController::ForgetUser() {
  isAuthenticated_ = false;
  currentUser_.reset();
  SaveCache();
}

Task<CvCommonResult> RUserController::AuthenticateRemoteAsync(std::string_view token) {
  return CommonAuthGetAsync("/api/RemoteAuth/AuthenticateRemote?token=" + EscapeData(token));
}

std::optional<std::string> RUserController::StoreKEY() const { return "cva.user" + app_.Key(); }

void RUserController::SaveCache() {
  WriteCache([this] {
    app_.Client().SaveCookie();
    if (!currentUser_) return std::string();
    return WriteJson(JsonObject{{"displayName", currentUser_->DisplayName},
                                {"photoUrl", currentUser_->PhotoUrl},
                                {"gender", static_cast<std::int32_t>(currentUser_->Gender)}});
  });
}

void RUserController::LoadCache() {
  ReadCache([this](std::string_view text) {
    RUser& user = currentUser_.emplace();
    Read(ParseJson(text), user);
    isAuthenticated_ = true;
  });
}

}  // namespace CVA
