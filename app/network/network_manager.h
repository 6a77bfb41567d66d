#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/network/action_queue.h"
#include "app/network/user_info.h"
#include "framework/runtime/singletone.h"
#include "platform/graphics/sprite.h"
#include "service_client/r_attribute_controller.h"
#include "service_client/r_document.h"

namespace Tavo::Vazodez {

/// Null when the records could not be had.
using GameRecords = std::shared_ptr<const std::vector<CVA::Document::RDocument>>;

/// The main scene's one contact with the service. It refreshes the profile every second.
///
/// Callbacks may be empty. They are called on the frame thread, and never once the manager has been
/// destroyed. After sign-out no request is made, and each operation fails quietly.
class NetworkManager final : public ZAvedureve::SingletoneBehaviour<NetworkManager> {
 public:
  static constexpr std::string_view TAG = "NetworkManager";
  /// The refresh of every second is left out while so many earlier ones are unanswered.
  static constexpr std::size_t kMostRefreshesUnderWay = 3;

  static void Describe(platform::TypeBuilder<NetworkManager>& type);

  const UserInfo& User() const { return user_; }
  /// Whether the first refresh has ended.
  bool Initialized() const { return initialized_; }

  /// Has `act` run in the next per-frame pass. Any thread.
  void PushAction(std::function<void()> act) { delayActions_->Push(std::move(act)); }
  /// The queue behind PushAction, for a thread that may outlast the manager.
  std::shared_ptr<ActionQueue> Actions() const { return delayActions_; }

  /// Refreshes the user and the attributes. After sign-out there is no callback either.
  platform::Task<> UpdateUserInfo(std::function<void()> callback = {});

  /// Authorises the kiosk that showed `token`, and tells whether the service agreed. Any thread.
  platform::Task<> RemoteAuthenticate(std::string token, std::function<void(bool)> callback);

  /// A failure also shows a toast.
  platform::Task<> GetGameRecords(std::function<void(GameRecords)> callback);

  /// The address may be a path under the service's host. A failure is logged and gives `def`.
  void DownloadImageToSprite(const std::string& photoUrl, platform::Ref<platform::Sprite> def,
                             std::function<void(platform::Ref<platform::Sprite>)> callback);

  /// Ends in the start-up scene, whatever the service answers.
  platform::Task<> Signout();

  void OnChangedUserAttributes(CVA::RAttributeController& attrc, CVA::ChangedType type,
                               const std::string& key, const std::string& val);

  /// Covers the screen from the start of sign-out.
  platform::Ref<platform::SceneObject> processBlock;
  /// Raised on the frame thread, at most once a frame, when the profile may have changed.
  platform::Event<const UserInfo&> onChangedUser;

 private:
  void OnFirstFrame() override { StartFiber(StartUp()); }
  void OnFrame() override;

  platform::Fiber StartUp();
  platform::Fiber RefreshEverySecond();
  platform::Fiber Download(std::string url, platform::Ref<platform::Sprite> def,
                           std::function<void(platform::Ref<platform::Sprite>)> callback);

  const std::shared_ptr<ActionQueue> delayActions_ = std::make_shared<ActionQueue>();
  UserInfo user_;
  std::atomic<bool> isUserDirty_ = false;
  bool initialized_ = false;
  platform::ScopedSubscription attributesChanged_;
};

}  // namespace Tavo::Vazodez
