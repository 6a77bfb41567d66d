/*
 * Turns a step up or down into a change of the scrollbar's value, at once or through a tween. The
 * smooth path stops the tween still running before it reads the bar, so that a quick second step
 * starts from where the bar stands.
 */
#include "framework/components/scroll/scroll_bar_move_helper.h"

#include "framework/tween_shortcuts/value_shortcuts.h"

namespace ZAvedureve {

using platform::Scrollbar;
using platform::ScrollRect;
using platform::TypeBuilder;

void ScrollBarMoveHelper::Describe(TypeBuilder<ScrollBarMoveHelper>& type) {
  using Self = ScrollBarMoveHelper;
  type.Base<SBehaviour>()
      .Field("moveDelta", &Self::moveDelta)
      .Field("smoothDuration", &Self::smoothDuration)
      .Field("smoothMethod", &Self::smoothMethod)
      .Field("bar", &Self::bar)
      .Field("scrollRect", &Self::scrollRect)
      .Property("MoveDelta", &Self::MoveDelta, nullptr)
      .Method("ScrollUp", &Self::ScrollUp)
      .Method("ScrollDown", &Self::ScrollDown);
}

float ScrollBarMoveHelper::MoveDelta() {
  if (!scrollRect) return moveDelta;
  const float page = scrollRect->Viewport()->GetRect().height;
  const float range = scrollRect->content->GetRect().height - page;
  // With a viewport of 400 and content of 1200, a page is 400 / 800 = 0.5 of the bar, and a
  // moveDelta of 0.5 makes the step 0.25.
  if (range > 0) return page / range * moveDelta;
  bar->SetValue(1);
  return 0;
}

void ScrollBarMoveHelper::OnCreate() {
  bar = GetComponent<Scrollbar>();
  if (!scrollRect) scrollRect = GetComponentInParent<ScrollRect>();
}

void ScrollBarMoveHelper::Step(float direction) {
  if (smoothDuration == 0) {
    bar->SetValue(bar->GetValue() + direction * moveDelta * bar->Size());
    return;
  }
  tck_.Stop();
  // Asked before the bar is read, because it may set the bar to 1; the tween then runs from 1 to
  // 1.
  const float step = direction * MoveDelta();
  const float from = bar->GetValue();
  tck_ = STween::value(from, from + step, smoothDuration,
                       [bar = bar](float value) { bar->SetValue(value); });
}

}  // namespace ZAvedureve
