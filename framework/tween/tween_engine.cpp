#include "framework/tween/tween_engine.h"

#include <cmath>

#include "framework/core/s_log.h"
#include "framework/tween/s_tween_ck.h"
#include "framework/tween/s_tween_host.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace ZAvedureve {

using platform::Clamp01;
using platform::DeathCount;
using platform::Engine;
using platform::Error;
using platform::ScopeExit;
using platform::Time;

using TweenAction::ActionClass;

TweenEngine::TweenEngine() {
  dummy._isDummy = true;
  dummy.DontRelease();
}

TweenEngine::~TweenEngine() {
  // What a callback has captured may stop a tween as it goes, and must find every key stale.
  for (STweenState* const state : states_.States()) state->AddPlayId();
  dummy.DropReferences();
  for (STweenState* const state : states_.States()) state->DropReferences();
}

TweenEngine& TweenEngine::Current() { return Engine::State<TweenEngine>(); }

void TweenEngine::Initialize(const PoolSizes& sizes) {
  if (std::exchange(isSetUp_, true)) return;
  sizes_ = sizes;
  actions_.reserve(std::max(sizes.actionListCap, 0));
  states_.initializeCount = sizes.stateCap;
  states_.increaseCount = sizes.stateIncreaseCount;
  // NewState clears a state itself, once it is sure that no tween is using it.
  states_._enableClear = false;
  states_.Prepare();
  // Last, because activating the host's object may run components that start tweens.
  STweenHost::Install();
}

float TweenEngine::ClockOf(const STweenState& state) {
  return state._unscaledTime ? Time::UnscaledNow() : Time::Now();
}

float TweenEngine::EasedValue(const STweenState& state, float progress) {
  const bool mirrored = !state.forward_ && state._easeReverse;
  float value = 1;
  if (state._duration > 0) {
    const float ratio = state.forward_ || mirrored ? progress : 1 - progress;
    if (state.hasEaseFunction_) {
      value = state.EvaluateEaseFunction(ratio);
    } else if (state._easeType == SEasingType::animationCurve && state._easeCurve) {
      value = state._easeCurve->Evaluate(ratio);
    } else {
      value = SEasing::Easing(state._easeType, ratio);
    }
    if (state._easePow != 1 && state._easePow != 0) value = std::pow(value, state._easePow);
  }
  return mirrored ? 1 - value : value;
}

bool TweenEngine::PassesChecks(const STweenState& state) {
  return (!state._checkBehaviour || state.EnableBehaviour()) &&
         (!state._checkSceneObject || state.EnableSceneObject());
}

bool TweenEngine::Step(STweenState& state, float now) {
  if (state.paused_) return false;
  // Whatever the step calls may stop the tween, and the step ends there.
  const std::uint32_t playId = state._playId;
  const auto ended = [&] { return state._playId != playId; };
  if (!state.started_) [[unlikely]] {
    if (!state.initialized_) state.Prepare(now);
    if (!ended()) state.ExecuteOnStart();
  }
  if (state.hasCheck_ && !ended() && !PassesChecks(state)) Stop(state, false);
  if (ended()) return true;

  const float progress =
      state._duration > 0 ? Clamp01((now - state.startTime_) / state._duration) : 1;
  state.Action().Update(EasedValue(state, progress));
  if (state.hearsUpdates_ && !ended() && !state.ExecuteOnUpdate() && !ended()) Stop(state, true);
  return ended() || (progress == 1 && EndLeg(state, now));
}

void TweenEngine::PreparePlainSteps(STweenState& state) {
  RunningTweens::Entry& entry = tweens_.EntryOf(state);
  entry.write.function = nullptr;
  // Counted first: a death or a listener on the way leaves the entry out of date, never wrong.
  entry.disturbances = Disturbances();
  // What the state runs besides the action's Update.
  const bool runsMore = state.hasCheck_ || state.hearsUpdates_ || state.hasEaseFunction_;
  const bool eased = state._easeType != SEasingType::animationCurve &&
                     (state._easePow == 1 || state._easePow == 0);
  if (!state.started_ || state.paused_ || !state.forward_ || runsMore || !eased ||
      !(state._duration > 0) || !state._action) {
    return;
  }
  entry.write = state._action->Plain(state._easeType);
  entry.start = state.startTime_;
  entry.duration = state._duration;
  entry.late = state._lateUpdate;
  entry.unscaled = state._unscaledTime;
}

std::uint64_t TweenEngine::Disturbances() {
  return DeathCount() + STweenState::listenings.load(std::memory_order_acquire);
}

void TweenEngine::CancelPlainSteps(const STweenState& state) {
  if (Running().Contains(state)) tweens_.EntryOf(state).write.function = nullptr;
}

bool TweenEngine::EndLeg(STweenState& state, float now) {
  if (state._loopType == SLoopType::PingPong) state.forward_ = !state.forward_;
  const bool turnsBack = state._loopType == SLoopType::PingPong && !state.forward_;
  if (state._loopType != SLoopType::Once &&
      (turnsBack || state._loopCount == 0 || state.loopsLeft_-- > 1)) {
    state.startTime_ = now;
    return false;
  }
  Stop(state, true);
  return true;
}

void TweenEngine::UpdateAll(bool lateUpdate) {
  if (lateUpdate && !expectsLateTweens_) return;
  const float clocks[] = {Time::Now(), Time::UnscaledNow()};
  // Only a step that may run user code may destroy an object or add a listener; another thread's
  // new listener is heard from the next such step on.
  std::uint64_t disturbances = Disturbances();
  // Most steps are in the middle of a leg, where nobody is told and only the action may run: they
  // are made from the entry, at the progress that this finds.
  const auto isPlain = [&](RunningTweens::Entry& entry, float& progress) {
    // A death or a new listener seldom concerns a given tween, and making its copy again costs much
    // less than a step through its state.
    if (entry.write.function && entry.disturbances != disturbances) PreparePlainSteps(*entry.state);
    if (!entry.write.function || entry.late != lateUpdate) return false;
    const float elapsed = clocks[entry.unscaled] - entry.start;
    progress = elapsed / entry.duration;
    return elapsed >= 0 && progress < 1;
  };
  // An entry that writes to its target itself runs no user code, and is stepped on the walk's way
  // to the next tween that needs more.
  const auto write = [&](RunningTweens::Entry& entry) {
    float progress = 0;
    if (!entry.write.target || !isPlain(entry, progress)) return false;
    entry.write.function(entry.write, progress);
    return true;
  };
  RunningTweens::Walk walk(tweens_);
  while (RunningTweens::Entry* const entry = walk.Next(write)) {
    if (float progress = 0; isPlain(*entry, progress)) {
      UpdateInPass(*entry, progress);
    } else {
      StepInPass(*entry->state, lateUpdate, clocks[entry->state->_unscaledTime]);
    }
    disturbances = Disturbances();
  }
}

void TweenEngine::UpdateInPass(const RunningTweens::Entry& entry, float progress) {
  STweenState& state = *entry.state;
  if (state.isProcessing_) [[unlikely]] {
    return;
  }
  // What Update runs may add tweens, which moves the entry.
  const PlainWrite write = entry.write;
  const Processing processing(state);
  try {
    write.function(write, progress);
  } catch (...) {
    CancelAfterError(state);
  }
}

void TweenEngine::StepInPass(STweenState& state, bool lateUpdate, float now) {
  if (state._lateUpdate != lateUpdate || state.isProcessing_ || state.completed_) [[unlikely]] {
    // A late flag set on the field, not through UseLateUpdate, is found here.
    if (state._lateUpdate) expectsLateTweens_ = true;
    return;
  }
  const Processing processing(state);
  try {
    if (!Step(state, now)) PreparePlainSteps(state);
  } catch (...) {
    CancelAfterError(state);
  }
}

void TweenEngine::CancelAfterError(STweenState& state) {
  SLog::Exception(Error(state.ToString(), std::current_exception()));
  Stop(state, false);
}

bool TweenEngine::UpdateTween(STweenState& state) {
  if (state._isDummy || state.completed_) return false;
  const Processing processing(state);
  CancelPlainSteps(state);
  return Step(state, ClockOf(state));
}

void TweenEngine::Attach(STweenState& state) {
  if (state._isDummy || state.IsReleased()) return;
  Initialize({});
  if (Running().Contains(state)) return;
  // Left completed, it could be neither stepped nor stopped.
  if (state.completed_) state.Rewind();
  tweens_.Add(state);
}

void TweenEngine::Stop(STweenState& state, bool callOnComplete) {
  if (state._isDummy || state.completed_ || !isSetUp_) return;
  const Processing processing(state);
  // Its callbacks may start a pass, which must not step it.
  CancelPlainSteps(state);
  const ScopeExit retire([&] {
    state.completed_ = true;
    tweens_.Remove(state);
    state.AddPlayId();
    state.releaseDue_ = state.releaseDue_ | state.releasable_;
  });
  if (callOnComplete) {
    state.ExecuteOnComplete();
  } else {
    state.ExecuteOnCancel();
  }
}

void TweenEngine::StopAll(bool callOnComplete) {
  RunningTweens::Walk walk(tweens_);
  while (RunningTweens::Entry* const entry = walk.Next()) Stop(*entry->state, callOnComplete);
}

void TweenEngine::Pause(STweenState& state) {
  state.pauseTime_ = ClockOf(state);
  state.paused_ = true;
  Current().CancelPlainSteps(state);
}

void TweenEngine::Resume(STweenState& state) {
  if (state.paused_) state.startTime_ += ClockOf(state) - state.pauseTime_;
  state.paused_ = false;
}

STweenState& TweenEngine::NewState(float duration) {
  Initialize({});
  for (;;) {
    STweenState& state = *states_.Take();
    state.isPooled_ = false;
    // These two were given back while in use, and come back again when their tween ends.
    if (state.isProcessing_) continue;
    if (Running().Contains(state)) {
      SLog::Error(TAG, "Duplication State " + state.ToString());
      continue;
    }
    state.Clear();
    state.AddPlayId();
    return state.Duration(duration);
  }
}

BaseTweenAction& TweenEngine::NewAction(const ActionClass& type) {
  Initialize({});
  return *PoolOf(type).Take();
}

void TweenEngine::ReleaseState(STweenState& state) {
  if (state._isDummy) return;
  const Processing processing(state);
  state.releaseDue_ = state.releaseDue_ | STweenReleasable::State;
}

void TweenEngine::ReleaseAction(BaseTweenAction& action) {
  if (!action._type) return;
  // A tween that still runs, which is a caller's mistake, must not go on writing from a copy.
  if (action._state) CancelPlainSteps(*action._state);
  action.Reset();
  PoolOf(*action._type).Release(&action);
}

void TweenEngine::Release(STweenState& state) {
  const STweenReleasable due = std::exchange(state.releaseDue_, STweenReleasable::None);
  const bool releasesState =
      Includes(due, STweenReleasable::State) && !std::exchange(state.isPooled_, true);
  if (Includes(due, STweenReleasable::Action) && state._action) {
    // A state that is kept and replayed must not drive an action that serves another tween by then.
    ReleaseAction(*std::exchange(state._action, nullptr));
  }
  if (!releasesState) return;
  if (!Running().Contains(state)) state.DropReferences();
  states_.Release(&state);
}

void TweenEngine::AddActions(const ActionClass& type, int count) {
  const auto [entry, isNew] = actions_.try_emplace(&type, type, count, sizes_.actionIncreaseCount);
  if (isNew) {
    entry->second.Prepare();
  } else {
    entry->second.Push(count);
  }
}

STweenActionPool& TweenEngine::PoolOf(const ActionClass& type) {
  return actions_.try_emplace(&type, type, sizes_.actionCap, sizes_.actionIncreaseCount)
      .first->second;
}

}  // namespace ZAvedureve
