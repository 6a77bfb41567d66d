/*
 * Links the main scene to the service: tasks make the requests and queue their callbacks in
 * `delayActions_`, which OnFrame drains. Profile numbers are kept as atomics in `user_`, and
 * `isUserDirty_` gathers changes into at most one event a frame. StartUp waits for sign-in, copies
 * the attributes already held, subscribes to changes, awaits a first refresh and then refreshes
 * every second. Requests look the app up through FindDefault and are skipped when there is none.
 */
#include "app/network/network_manager.h"

#include <array>

#include "app/dialogs/ui_toast.h"
#include "app/while_live.h"
#include "framework/core/waits.h"
#include "platform/base/parse.h"
#include "platform/net/http_facility.h"
#include "service_client/r_app.h"
#include "service_client/task_extension.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;
namespace {

using CVA::CvCommonResult;
using CVA::RApp;
using CVA::TaskExtension::WaitForTask;

// Maps the service's attribute keys to the numbers they fill. A key without a row here changes no
// number, though it still marks the profile as changed.
constexpr std::array<std::pair<std::string_view, std::atomic<int> UserInfo::*>, 6> kAttributes{{
    {"level", &UserInfo::Level},
    {"exp", &UserInfo::Exp},
    {"total_game", &UserInfo::TotalGame},
    {"success_game", &UserInfo::SuccessGame},
    {"rankRating", &UserInfo::RankRating},
    {"playtime", &UserInfo::PlayTime},
}};

bool IsSignedIn() {
  // The first test keeps DefaultInstance from being asked for before a default app exists.
  return RApp::InitializedDefault() && RApp::DefaultInstance()->User().IsAuthenticated();
}

}  // namespace

void NetworkManager::Describe(TypeBuilder<NetworkManager>& type) {
  type.Base<SBehaviour>()
      .Field("processBlock", &NetworkManager::processBlock)
      .Method("Signout", &NetworkManager::Signout);
}

// The shared pointer keeps the app object alive across both awaits. The manager may be destroyed
// meanwhile, so `self` is tested after each one before any member is touched.
Task<> NetworkManager::UpdateUserInfo(std::function<void()> callback) {
  const Ref<NetworkManager> self = this;
  const std::shared_ptr<RApp> app = RApp::FindDefault();
  if (!app) co_return;

  co_await app->User().UpdateAsync();
  if (!self) co_return;
  co_await app->UserAttributes().UpdateAsync(false);
  if (!self) co_return;
  isUserDirty_ = true;
  PushAction(std::move(callback));
}

Task<> NetworkManager::RemoteAuthenticate(std::string token, std::function<void(bool)> callback) {
  // This may go on on any thread, where a ref could not tell for long that the manager is there.
  const std::shared_ptr<ActionQueue> actions = Actions();
  bool accepted = false;
  if (const std::shared_ptr<RApp> app = RApp::FindDefault()) {
    accepted = co_await app->User().AuthenticateRemoteAsync(token) == CvCommonResult::Ok;
  }
  // Without an app no request is made and the callback is still queued, with false.
  if (callback) actions->Push(std::bind_front(std::move(callback), accepted));
}

Task<> NetworkManager::GetGameRecords(std::function<void(GameRecords)> callback) {
  const Ref<NetworkManager> self = this;
  GameRecords records;
  if (const std::shared_ptr<RApp> app = RApp::FindDefault()) {
    const auto request = app->Documents().GetListAsync("TavoRec", 0, 99999);
    const CVA::DocumentListing listing = co_await request;
    if (!self) co_return;
    if (listing.status == CvCommonResult::Ok) {
      records = listing.result;
    } else {
      UIToast::Show("기록 읽기에 실패했습니다. " + ToText(listing.status), 3);
    }
  }
  // Reached after a failure too, in which case `records` is still null.
  if (callback) PushAction(std::bind_front(std::move(callback), std::move(records)));
}

void NetworkManager::DownloadImageToSprite(const std::string& photoUrl, Ref<Sprite> def,
                                           std::function<void(Ref<Sprite>)> callback) {
  if (const std::shared_ptr<RApp> app = RApp::FindDefault()) {
    StartFiber(Download(app->GetAbsolutePath(photoUrl), std::move(def), std::move(callback)));
  } else if (callback) {
    // Queued rather than called here, so the callback does not run before this method has
    // returned.
    PushAction(std::bind_front(std::move(callback), std::move(def)));
  }
}

Task<> NetworkManager::Signout() {
  const std::shared_ptr<ActionQueue> actions = Actions();
  const std::shared_ptr<RApp> app = RApp::FindDefault();
  processBlock->SetActive(true);
  if (app) co_await app->User().SignOutAsync();
  // Disposal is queued so that it runs on the frame thread once the sign-out request has ended,
  // and just before the start-up scene is loaded. The action holds its own pointer to the app.
  actions->Push([app] {
    if (app) app->Dispose();
    Scenes::LoadAsync(0);
  });
}

void NetworkManager::OnChangedUserAttributes(CVA::RAttributeController&, CVA::ChangedType,
                                             const std::string& key, const std::string& val) {
  for (const auto& [name, number] : kAttributes) {
    // A value that is not a number is stored as 0: "12" gives 12, "abc" gives 0.
    if (name == key) user_.*number = TryParse<int>(val).value_or(0);
  }
  isUserDirty_ = true;
}

void NetworkManager::OnFrame() {
  // Actions run before the flag is read, so a change made by one of them is announced in the same
  // frame. The exchange clears the flag before the event is raised, so a change made during the
  // event is kept for the next frame.
  delayActions_->RunPending();
  if (isUserDirty_.exchange(false)) onChangedUser.Raise(user_);
}

Fiber NetworkManager::StartUp() {
  while (!IsSignedIn()) co_yield NextFrame();

  CVA::RAttributeController& attributes = RApp::DefaultInstance()->UserAttributes();
  // Attributes that are already there go through the same handler as later changes, which fills
  // `user_` before the first refresh.
  for (const auto& [key, value] : attributes.Attributes()) {
    OnChangedUserAttributes(attributes, CVA::ChangedType::Added, key, value);
  }
  attributesChanged_ =
      attributes.onChanged.Subscribe(WhileLive(this, &NetworkManager::OnChangedUserAttributes));

  const Task<> firstRefresh = UpdateUserInfo();
  co_yield WaitForTask(firstRefresh);
  initialized_ = true;
  co_yield RefreshEverySecond();
}

Fiber NetworkManager::RefreshEverySecond() {
  for (std::vector<Task<>> underWay;;) {
    co_yield Waits::Wait(1);
    // Finished refreshes are dropped before the count is checked. With three still unanswered this
    // second's refresh is skipped, and the next second tries again, so a slow service cannot pile
    // up requests.
    std::erase_if(underWay, [](const Task<>& refresh) { return refresh.IsCompleted(); });
    if (underWay.size() < kMostRefreshesUnderWay) underWay.push_back(UpdateUserInfo());
  }
}

// The parameters are taken by value because the fiber goes on after the call that created it has
// returned.
Fiber NetworkManager::Download(std::string url, Ref<Sprite> def,
                               std::function<void(Ref<Sprite>)> callback) {
  const Task<PictureDownload> request = Service<HttpFacility>::Get().DownloadPicture(url);
  co_yield WaitForTask(request);

  const PictureDownload download = request.Result();
  if (!download.picture) {
    SLog::ErrorCtx(this, TAG, "Download Failed " + url + " / " + download.error);
  }
  if (!callback) co_return;
  callback(download.picture ? Sprite::Create(MakeAsset<Texture2D>(*download.picture)) : def);
}

}  // namespace Tavo::Vazodez
