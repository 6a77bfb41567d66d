#pragma once

#include <string>

#include "app/home/game_record_list.h"
#include "app/network/user_info.h"
#include "platform/base/event.h"

namespace Tavo::Vazodez {

/// The user's profile and game records. While it is enabled it follows every change of the profile.
class HomePage final : public ZAvedureve::SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<HomePage>& type);

  /// The profile and the records.
  void Refresh();
  void RefreshUser();
  void OnRefresh(const UserInfo& /*user*/) { Refresh(); }

  /// Shown in place of `view` until the page has been filled.
  platform::Ref<platform::SceneObject> loadingSpinner;
  platform::Ref<platform::SceneObject> view;
  /// For a photo that cannot be downloaded.
  platform::Ref<platform::Sprite> defaultUserPhoto;
  platform::Ref<GameRecordList> recordList;
  platform::Ref<platform::Image> userPhoto;
  /// A filled image.
  platform::Ref<platform::Image> userExp;
  platform::Ref<platform::Text> userName, userText;

 private:
  void OnEnable() override { RestartFiber(opening_, Open()); }
  void OnDisable() override;

  platform::Fiber Open();
  void RefreshPhoto(const std::string& address);
  void OnPhoto(platform::Ref<platform::Sprite> photo);

  platform::FiberHandle opening_;
  platform::ScopedSubscription userChanged_;
  bool initialized_ = false, awaitsPhoto_ = false;
};

}  // namespace Tavo::Vazodez
