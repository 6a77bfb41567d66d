/*
 * Starts a scale tween on the target at a press or a click, and holds it in tck_ so that the next
 * pop or a disable can stop it.
 */
#include "framework/components/widgets/scale_button.h"

#include "framework/tween_shortcuts/transform_shortcuts.h"

namespace ZAvedureve {

using platform::PointerEvent;
using platform::ScriptComponent;
using platform::TypeBuilder;

void ScaleButton::Describe(TypeBuilder<ScaleButton>& type) {
  type.Base<ScriptComponent>()
      .Field("target", &ScaleButton::target)
      .Field("from", &ScaleButton::from)
      .Field("to", &ScaleButton::to)
      .Field("duration", &ScaleButton::duration)
      .Field("easing", &ScaleButton::easing)
      .Field("usePress", &ScaleButton::usePress);
}

void ScaleButton::OnPointerDown(const PointerEvent&) {
  if (usePress) Pop();
}

void ScaleButton::OnPointerClick(const PointerEvent&) {
  // The opposite test to the one at the press, so a press and its click make one pop.
  if (!usePress) Pop();
}

void ScaleButton::OnCreate() {
  if (!target) target = GetTransform();
}

void ScaleButton::OnDisable() {
  tck_.Stop();
  // When a scene is unloaded, the target may go first.
  if (target) target->SetLocalScale(to);
}

void ScaleButton::Pop() {
  // Two tweens would otherwise write the same scale.
  tck_.Stop();
  tck_ = STween::scale(target, from, to, duration).Ease(easing).UseLateUpdate().UseUnscaledTime();
}

}  // namespace ZAvedureve
