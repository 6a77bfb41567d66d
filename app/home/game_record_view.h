#pragma once

#include <memory>
#include <string>

#include "framework/runtime/s_behaviour.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "service_client/r_document.h"

namespace Tavo::Vazodez {

/// One row of the record list.
class GameRecordView final : public ZAvedureve::SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<GameRecordView>& type);

  /// Shows the record, or hides the row for null. It costs little when nothing has changed, but a
  /// thumbnail that has failed is asked for again.
  void Setup(std::shared_ptr<const CVA::Document::RDocument> doc);

  platform::Ref<platform::Image> icon;
  platform::Ref<platform::Text> nameTxt, descrTxt, timeTxt;
  /// Shown until the thumbnail has come.
  platform::Ref<platform::Sprite> defaultIconSprite;

 private:
  void RequestThumbnail();
  void OnThumbnail(const std::string& address, platform::Ref<platform::Sprite> sprite);
  void WriteTexts();

  std::shared_ptr<const CVA::Document::RDocument> doc_;
  /// Whether the thumbnail of `doc_` is on its way.
  bool awaitsThumbnail_ = false;
};

}  // namespace Tavo::Vazodez
