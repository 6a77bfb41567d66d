#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/event.h"
#include "service_client/base_controller.h"

namespace CVA {

enum class GenderType : std::int32_t { Unknown, Male, Female, Null = 255 };

constexpr auto NamesOf(GenderType) {
  using enum GenderType;
  return platform::EnumNames(
      {{Unknown, "Unknown"}, {Male, "Male"}, {Female, "Female"}, {Null, "NULL"}});
}

struct RUser {
  std::string DisplayName;
  /// Absolute, or a path under the service's host.
  std::string PhotoUrl;
  GenderType Gender = GenderType::Unknown;

  bool operator==(const RUser&) const = default;
};

/// Who is signed in. A cached user counts until the service says otherwise.
class RUserController final : public Utils::BaseController {
 public:
  explicit RUserController(RApp& app);

  /// Any thread.
  bool IsAuthenticated() const { return isAuthenticated_; }
  const std::optional<RUser>& CurrentUser() const { return currentUser_; }

  /// Asks the service for the user. Every failure, even for lack of a network, signs out locally.
  platform::Task<CvCommonResult> UpdateAsync();
  /// Success empties the caches of all controllers; a failure changes nothing.
  platform::Task<CvCommonResult> SignOutAsync();
  /// Authorises the kiosk that showed `token`. Any thread.
  platform::Task<CvCommonResult> AuthenticateRemoteAsync(std::string_view token);

  std::optional<std::string> StoreKEY() const override;
  /// Saves the cookies too.
  void SaveCache() override;
  void LoadCache() override;
  void ClearCache() override { EmptyCache(); }

  /// After a successful update or sign-out.
  platform::Event<RUserController&> onChanged;

 private:
  platform::Task<> OnUpdated(Body body);
  platform::Task<> OnUpdateFailed(Body);
  platform::Task<> OnSignedOut(Body);
  void ForgetUser();

  std::atomic<bool> isAuthenticated_ = false;
  std::optional<RUser> currentUser_;
};

}  // namespace CVA
