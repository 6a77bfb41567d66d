#include "app/home/home_page.h"

#include <utility>

#include "app/home/database.h"
#include "app/network/network_manager.h"
#include "app/while_live.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void HomePage::Describe(TypeBuilder<HomePage>& type) {
  type.Base<SBehaviour>()
      .Field("loadingSpinner", &HomePage::loadingSpinner)
      .Field("view", &HomePage::view)
      .Field("defaultUserPhoto", &HomePage::defaultUserPhoto)
      .Field("recordList", &HomePage::recordList)
      .Field("userPhoto", &HomePage::userPhoto)
      .Field("userExp", &HomePage::userExp)
      .Field("userName", &HomePage::userName)
      .Field("userText", &HomePage::userText)
      .Method("Refresh", &HomePage::Refresh);
}

void HomePage::Refresh() {
  loadingSpinner->SetActive(false);
  view->SetActive(true);
  RefreshUser();
  recordList->Refresh();
}

void HomePage::RefreshUser() {
  const UserInfo& user = NetworkManager::main()->User();
  RefreshPhoto(user.PhotoUrl());

  const Database& tables = *Database::main();
  userExp->SetFillAmount(tables.FindExpFromCurrentExp(user.Exp).CalcExpPercent(user.Exp));
  userName->SetText(Format("Lv.{0} {1}", user.Level.load(), user.Name()));
  userText->SetText(
      Format("전체 : {0}회\r\n성공 : {1}회\r\n랭크 : {2}\r\n게임시간 : {3:D2}시간 {4:D2}분",
             user.TotalGame.load(), user.SuccessGame.load(),
             tables.FindRankFromScore(user.RankRating).name, user.GetPlayTimeHour(),
             user.GetPlayTimeMinute()));
}

void HomePage::OnDisable() {
  TryStopFiber(opening_);
  userChanged_.Cancel();
}

Fiber HomePage::Open() {
  if (!initialized_) {
    loadingSpinner->SetActive(true);
    view->SetActive(false);
  }
  while (!NetworkManager::main() || !NetworkManager::main()->Initialized()) co_yield NextFrame();

  NetworkManager& network = *NetworkManager::main();
  userChanged_ = network.onChangedUser.Subscribe(WhileLive(this, &HomePage::OnRefresh));
  Refresh();
  initialized_ = true;
  network.UpdateUserInfo();
}

void HomePage::RefreshPhoto(const std::string& address) {
  // One download at a time, so that a slow one is neither repeated nor overtaken.
  if (address.empty() || std::exchange(awaitsPhoto_, true)) return;
  NetworkManager::main()->DownloadImageToSprite(address, defaultUserPhoto,
                                                WhileLive(this, &HomePage::OnPhoto));
}

void HomePage::OnPhoto(Ref<Sprite> photo) {
  awaitsPhoto_ = false;
  userPhoto->SetSprite(std::move(photo));
}

}  // namespace Tavo::Vazodez
