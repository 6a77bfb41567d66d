/*
 * Connects the Play templates to TweenEngine, and holds the checks and the start that they share.
 * A target is checked before an action is taken from the engine; the action is then configured and
 * handed to Start or StartTimer. From there it goes into a state or back to the engine.
 */
#include "framework/tween/play.h"

#include "framework/tween/tween_engine.h"

namespace ZAvedureve::STween {

using platform::Format;
using platform::InvalidCastError;
using platform::NullReferenceError;
using platform::RefBase;
using platform::ScopeExit;
using platform::ShortTypeName;

STweenState& NewState(float duration) { return TweenEngine::Current().NewState(duration); }

void ReleaseState(STweenState& state) { TweenEngine::ReleaseState(state); }

BaseTweenAction& NewAction(const TweenAction::ActionClass& type) {
  return TweenEngine::Current().NewAction(type);
}

void ReleaseAction(BaseTweenAction* action) {
  if (action) TweenEngine::Current().ReleaseAction(*action);
}

void ReleaseAction(BaseTweenAction* action, const TweenAction::ActionClass& type) {
  // The classes must match exactly: an action of a class derived from the given one is refused
  // too.
  if (action && typeid(*action) != type.type) {
    throw InvalidCastError(Format("{0} is not a {1}", action, ShortTypeName(type.type)));
  }
  ReleaseAction(action);
}

void InitializeAction(const TweenAction::ActionClass& type, int count) {
  TweenEngine::Current().AddActions(type, count);
}

void creation::RequireTarget(bool isThere, const std::type_info& type) {
  if (!isThere) throw STweenException("Tween Component Target is null. : " + ShortTypeName(type));
}

void creation::RefuseDestroyed(const RefBase& target, const std::type_info& type) {
  if (!target.IsDestroyed()) return;
  throw STweenException("Tween Component Target is destroyed. : " + ShortTypeName(type));
}

STweenState& creation::Start(BaseTweenAction& action, float duration) {
  if (INIT_DURATION_SCALE() * duration <= 0) {
    // Update may run a caller's setter, which may throw; the guard gives the action back in that
    // case as well.
    const ScopeExit giveBack([&] { ReleaseAction(&action); });
    action.Update(1);
    return DUMMY();
  }
  return StartTimer(action, duration);
}

STweenState& creation::StartTimer(BaseTweenAction& action, float duration) {
  // Takes the duration unscaled, as Start passes it on. With a scale of 0.5, 2 seconds become 1;
  // scaled beforehand, they would become 0.5.
  const float scaled = INIT_DURATION_SCALE() * duration;
  if (scaled == 0) {
    ReleaseAction(&action);
    throw NullReferenceError("Delay 계열의 Action에는 duration이 0일 수 없습니다.");
  }
  STweenState& state = NewState(scaled).SetAction(action);
  Attach(state);
  return state;
}

}  // namespace ZAvedureve::STween
