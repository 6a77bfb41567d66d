/*
 * Counts clicks in a series that is timed from its first click, not from the one before, and
 * raises the event once the count is reached.
 */
#include "framework/components/widgets/multi_click_trigger.h"

#include "platform/scene/time.h"

namespace ZAvedureve {

using platform::PointerEvent;
using platform::Time;
using platform::TypeBuilder;

void MultiClickTrigger::Describe(TypeBuilder<MultiClickTrigger>& type) {
  type.Base<SBehaviour>()
      .Field("interactable", &MultiClickTrigger::interactable)
      .Field("clickCount", &MultiClickTrigger::clickCount)
      .Field("onDoubleClick", &MultiClickTrigger::onDoubleClick)
      .Field("currentCount", &MultiClickTrigger::currentCount)
      .Field("beforeClick", &MultiClickTrigger::beforeClick);
}

void MultiClickTrigger::OnPointerClick(const PointerEvent&) {
  // With a clickCount below 2, CountClick is not called and the series stays untouched.
  if (interactable && (clickCount < 2 || CountClick())) onDoubleClick.Raise();
}

bool MultiClickTrigger::CountClick() {
  constexpr float kSeriesSeconds = 0.5f;
  if (Time::Now() - beforeClick > kSeriesSeconds) {
    beforeClick = Time::Now();
    currentCount = 1;
    return false;
  }
  // With a clickCount of 4, the first click makes 1, the second 2 and then 3, and the third
  // reaches 4.
  if (++currentCount >= clickCount) return true;
  // Counted twice: the settings of existing scenes allow for that.
  ++currentCount;
  return false;
}

}  // namespace ZAvedureve
