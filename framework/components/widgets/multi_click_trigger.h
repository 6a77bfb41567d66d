#pragma once

#include "framework/runtime/s_behaviour.h"
#include "platform/scene/scene_event.h"
#include "platform/ui/pointer_handlers.h"

namespace ZAvedureve {

/// Raises an event for clicks that come within half a second, of scaled time, of the first.
class MultiClickTrigger : public SBehaviour, public platform::ClickHandler {
 public:
  static void Describe(platform::TypeBuilder<MultiClickTrigger>& type);

  void OnPointerClick(const platform::PointerEvent& event) override;

  bool interactable = true;
  /// Below 2, every click is enough. After the first, a click that falls short counts twice.
  int clickCount = 0;
  /// Raised again for each further click of the series.
  platform::SceneEvent<> onDoubleClick;
  /// Of the series under way.
  int currentCount = 0;
  /// When the series began, in seconds of scaled time.
  float beforeClick = 0;

 private:
  /// True when the series has enough clicks.
  bool CountClick();
};

}  // namespace ZAvedureve
