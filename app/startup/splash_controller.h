#pragma once

#include <string>
#include <vector>

#include "app/launch.h"
#include "framework/components/radio_group.h"
#include "platform/base/task.h"

namespace Tavo::Vazodez {

/// The start-up screen: finds a host that answers, has the user sign in if need be, and loads the
/// next scene. It never gives up.
class SplashController final : public ZAvedureve::SBehaviour {
 public:
  static constexpr std::string_view TAG = "SplashController";

  static void Describe(platform::TypeBuilder<SplashController>& type);

  /// Tried in turn, the first again after the last.
  std::vector<std::string> hostUris{"https://service.tavo.example:5001/",
                                    "https://service.tavo.example:6001/",
                                    "https://localhost:43301/"};
  std::string appId{kApplicationId};

  platform::Ref<ZAvedureve::RadioGroup> radioGroup;
  /// Shown while a host is tried, and after it has failed.
  platform::Ref<ZAvedureve::RadioItem> radioInit, radioReconnect;
  /// Shown until it turns itself off, which it does when the user has signed in.
  platform::Ref<ZAvedureve::RadioItem> radioSignin;
  /// Shown just before the next scene.
  platform::Ref<ZAvedureve::RadioItem> radioConnect;

 private:
  void OnCreate() override;
  void OnFirstFrame() override { StartUp(); }

  // Each ends early when the screen has been destroyed.
  platform::Task<> StartUp();
  platform::Task<> SelectHost();
  platform::Task<> SignIn();
};

}  // namespace Tavo::Vazodez
