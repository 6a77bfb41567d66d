#pragma once

#include <string>

#include "app/home/game_record_list.h"
#include "app/network/user_info.h"
#include "platform/base/event.h"

namespace Tavo::Vazodez {

/// The user's profile and game records. While it is enabled it follows every change of the profile.
class HomePage final : public SBehaviour {
 public:
  static void Describe(TypeBuilder<HomePage>& type);

  /// The profile and the records.
  void Refresh();
  void RefreshUser();
  void OnRefresh(const UserInfo& /*user*/) { Refresh(); }

  /// Shown in place of `view` until the page has been filled.
  Ref<SceneObject> loadingSpinner;
  Ref<SceneObject> view;
  /// For a photo that cannot be downloaded.
  Ref<Sprite> defaultUserPhoto;
  Ref<GameRecordList> recordList;
  Ref<Image> userPhoto;
  /// A filled image.
  Ref<Image> userExp;
  Ref<Text> userName, userText;

 private:
  void OnEnable() override { RestartFiber(opening_, Open()); }
  void OnDisable() override;

  Fiber Open();
  void RefreshPhoto(const std::string& address);
  void OnPhoto(Ref<Sprite> photo);

  FiberHandle opening_;
  ScopedSubscription userChanged_;
  bool initialized_ = false, awaitsPhoto_ = false;
};

}  // namespace Tavo::Vazodez
