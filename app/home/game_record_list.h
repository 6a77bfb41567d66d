#pragma once

#include <vector>

#include "app/home/game_record_view.h"
#include "app/network/network_manager.h"

namespace Tavo::Vazodez {

/// The user's game records, a row each. Rows are reused in order, and hidden when there are too
/// many.
class GameRecordList final : public ZAvedureve::SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<GameRecordList>& type);

  /// Fetches the records, unless a fetch is under way. If that fails the rows stay as they are.
  void Refresh();

  /// Every row made so far, in order.
  const std::vector<platform::Ref<GameRecordView>>& views() const { return views_; }

  platform::Ref<GameRecordView> viewTemplate;
  /// Where the rows go; its layout arranges them.
  platform::Ref<platform::RectTransform> container;

 private:
  void OnCreate() override;
  void OnRecords(GameRecords documents);

  GameRecords list_;
  std::vector<platform::Ref<GameRecordView>> views_;
  bool isFetching_ = false;
};

}  // namespace Tavo::Vazodez
