#include "app/home/game_record_view.h"

#include "app/home/game_info.h"
#include "app/network/network_manager.h"
#include "app/play_time.h"
#include "app/while_live.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;
namespace {

using CVA::Document::RDocument;

std::string DescriptionOf(const GameRecordInfo& game) {
  return Format("- {0} ({1})\r\n- 시간 : {2}:{3}\r\n- 기여도 : {4:f1}%\r\n- {5}인 게임",
                ResultText(game.result), game.rank, PlayTimeHours(game.playTime),
                PlayTimeMinutes(game.playTime), game.contribution, game.playerCount);
}

bool ReadAlike(const RDocument& left, const RDocument& right) {
  return left.Summary == right.Summary && left.Subject == right.Subject &&
         left.CreationTime == right.CreationTime;
}

}  // namespace

void GameRecordView::Describe(TypeBuilder<GameRecordView>& type) {
  type.Base<SBehaviour>()
      .Field("icon", &GameRecordView::icon)
      .Field("nameTxt", &GameRecordView::nameTxt)
      .Field("descrTxt", &GameRecordView::descrTxt)
      .Field("timeTxt", &GameRecordView::timeTxt)
      .Field("defaultIconSprite", &GameRecordView::defaultIconSprite);
}

void GameRecordView::Setup(std::shared_ptr<const RDocument> doc) {
  const std::shared_ptr<const RDocument> before = std::exchange(doc_, std::move(doc));
  GetSceneObject()->SetActive(doc_ != nullptr);
  if (!doc_) return icon->SetSprite(defaultIconSprite);

  const bool hasFailed = !awaitsThumbnail_ && icon->GetSprite() == defaultIconSprite;
  if (!before || before->Thumbnail != doc_->Thumbnail || hasFailed) RequestThumbnail();
  if (!before || !ReadAlike(*before, *doc_)) WriteTexts();
}

void GameRecordView::RequestThumbnail() {
  const std::string& address = doc_->Thumbnail;
  icon->SetSprite(defaultIconSprite);
  awaitsThumbnail_ = !address.empty();
  if (awaitsThumbnail_) {
    NetworkManager::main()->DownloadImageToSprite(
        address, defaultIconSprite, WhileLive(this, &GameRecordView::OnThumbnail, address));
  }
}

void GameRecordView::OnThumbnail(const std::string& address, Ref<Sprite> sprite) {
  // The row may have been given to another record meanwhile.
  if (!doc_ || doc_->Thumbnail != address) return;
  awaitsThumbnail_ = false;
  icon->SetSprite(std::move(sprite));
}

void GameRecordView::WriteTexts() {
  const RDocument& doc = *doc_;
  const auto game = doc.Subject.empty() ? std::nullopt : GameRecordInfo::TryParse(doc.Summary);
  nameTxt->SetText(doc.Subject);
  descrTxt->SetText(game ? DescriptionOf(*game) : "- 정보 없음");
  timeTxt->SetText(Format("- {0:yyyy년 MM월 dd일 HH시 mm분} ({1}) -", doc.CreationTime,
                          game ? game->location : "??"));
}

}  // namespace Tavo::Vazodez
