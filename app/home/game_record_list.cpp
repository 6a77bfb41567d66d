#include "app/home/game_record_list.h"

#include "app/while_live.h"
#include "platform/scene/clone.h"
#include "platform/ui/layout.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void GameRecordList::Describe(TypeBuilder<GameRecordList>& type) {
  type.Base<SBehaviour>()
      .Field("viewTemplate", &GameRecordList::viewTemplate)
      .Field("container", &GameRecordList::container)
      .Method("Refresh", &GameRecordList::Refresh);
}

void GameRecordList::Refresh() {
  const Ref<NetworkManager> network = NetworkManager::main();
  if (!network || !network->Initialized() || std::exchange(isFetching_, true)) return;
  network->GetGameRecords(WhileLive(this, &GameRecordList::OnRecords));
}

void GameRecordList::OnCreate() {
  viewTemplate->GetSceneObject()->SetActive(false);
  viewTemplate->GetTransform()->SetParent(GetTransform(), Keep::LocalPose);
}

void GameRecordList::OnRecords(GameRecords documents) {
  isFetching_ = false;
  if (!documents) return;
  list_ = std::move(documents);
  while (views_.size() < list_->size()) views_.push_back(Clone(viewTemplate, container));
  std::size_t row = 0;
  for (const auto& document : *list_) views_[row++]->Setup({list_, &document});
  while (row < views_.size()) views_[row++]->Setup(nullptr);
  Layout::RebuildNow();
}

}  // namespace Tavo::Vazodez
