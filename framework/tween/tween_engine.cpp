#include "framework/tween/tween_engine.h"

#include <cmath>

#include "framework/core/s_log.h"
#include "framework/tween/s_tween_ck.h"
#include "framework/tween/s_tween_host.h"
#include "platform/scene/engine.h"
#include "platform/scene/time.h"

namespace ZAvedureve {

using platform::Clamp01;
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

bool TweenEngine::EasesPlainly(const STweenState& state) {
  return state.forward_ && state._duration > 0 && !state.hasEaseFunction_ &&
         state._easeType != SEasingType::animationCurve &&
         (state._easePow == 1 || state._easePow == 0);
}

// Inline, so that a step tests the fields of the easing in place of calling.
float TweenEngine::EasedValue(const STweenState& state, float progress) {
  if (EasesPlainly(state)) [[likely]] {
    return SEasing::Easing(state._easeType, progress);
  }
  const bool mirrored = !state.forward_ && state._easeReverse;
  float value = 1;
  if (state._duration > 0) {
    const float ratio = state.forward_ || mirrored ? progress : 1 - progress;
    if (state.hasEaseFunction_) [[unlikely]] {
      value = state.EvaluateEaseFunction(ratio);
    } else if (state._easeType == SEasingType::animationCurve && state._easeCurve) [[unlikely]] {
      value = state._easeCurve->Evaluate(ratio);
    } else {
      value = SEasing::Easing(state._easeType, ratio);
    }
    if (state._easePow != 1 && state._easePow != 0) [[unlikely]] {
      value = std::pow(value, state._easePow);
    }
  }
  return mirrored ? 1 - value : value;
}

bool TweenEngine::Step(STweenState& state, float now) {
  if (state.paused_) return false;
  // Whatever the step calls may stop the tween, and the step ends there.
  const std::uint32_t playId = state._playId;
  const auto ended = [&] { return state._playId != playId; };
  if (!IsUnderWay(state)) [[unlikely]] {
    // Preparing may replay the tween, which is then prepared again at its next step.
    if (!state.initialized_) state.Prepare(now);
    if (!state.started_ && !ended()) state.ExecuteOnStart();
    if (!ended() && ((state._checkBehaviour && !state.EnableBehaviour()) ||
                     (state._checkSceneObject && !state.EnableSceneObject()))) {
      Stop(state, false);
    }
    if (ended()) return true;
  }

  const float progress =
      state._duration > 0 ? Clamp01((now - state.startTime_) / state._duration) : 1;
  state.Action().Update(EasedValue(state, progress));
  return TellListeners(state, playId) || (progress == 1 && EndLeg(state, now));
}

bool TweenEngine::TellListeners(STweenState& state, std::uint32_t playId) {
  const auto ended = [&] { return state._playId != playId; };
  if (state.hearsUpdates_) [[unlikely]] {
    if (!ended() && !state.ExecuteOnUpdate() && !ended()) Stop(state, true);
  }
  return ended();
}

bool TweenEngine::IsUnderWay(const STweenState& state) {
  return state.initialized_ && state.started_ && state._checkBehaviour.Value().IsNull() &&
         state._checkSceneObject.Value().IsNull();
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

void TweenEngine::PrepareEntry(STweenState& state, std::uint64_t listeners) {
  RunningTweens::Entry* const entry = RunningTweens::EntryOf(state);
  if (!entry) return;
  entry->Empty();
  BaseTweenAction* const action = state._action;
  if (!IsUnderWay(state) || !EasesPlainly(state) || state.paused_ || state.hearsUpdates_ ||
      state.completed_ || !action) {
    return;
  }
  const ActionClass* const type = action->_type;
  // Counted first: a death on the way leaves the copy out of date, never wrong.
  const std::uint64_t deaths = platform::DeathCount();
  const TweenAction::StepCopy copy = type ? type->copy(*action, state._easeType)
                                          : TweenAction::UpdateCopy(*action, state._easeType);
  if (!copy.function) return;
  *entry = {&state,
            copy,
            state.startTime_,
            state._duration,
            listeners,
            deaths,
            state._playId,
            state._easeType,
            !(type && type->stepsAlone),
            state._lateUpdate,
            state._unscaledTime};
}

bool TweenEngine::StepFromEntry(RunningTweens::Entry& entry, bool lateUpdate, const float* clocks,
                                std::uint64_t& listeners, std::uint64_t& deaths) {
  if (!entry.copy.function || entry.listeners != listeners) return false;
  // The other pass steps it.
  if (entry.late != lateUpdate) return true;
  // What a step through the state would find, in the middle of the leg.
  const float progress = entry.ProgressAt(clocks);
  if (progress == 1) return false;
  STweenState& state = *entry.state;
  // Processing empties its entry, so only a guarded step can find its state being processed, which
  // a step through the state would leave alone.
  if (entry.guarded && GuardedStepOf(state)) return true;
  // What the action runs may add tweens, which moves the entry.
  const TweenAction::StepCopy copy = entry.copy;
  if (!entry.guarded) {
    try {
      if (copy.target) {
        // Some object has died since the copy was made, maybe its target: Update tests it.
        copy.action->Update(SEasing::Easing(entry.ease, progress));
        entry.deaths = deaths;
      } else {
        copy.function(copy, progress);
      }
      return true;
    } catch (...) {
      // An action's target may have been written: a null or destroyed one raises.
      const Processing processing(state);
      CancelAfterError(state);
    }
  } else {
    StepGuarded(state, copy, progress, entry.playId, listeners);
  }
  listeners = listenerCount_;
  deaths = platform::DeathCount();
  return true;
}

void TweenEngine::StepGuarded(STweenState& state, const TweenAction::StepCopy& copy, float progress,
                              std::uint32_t playId, std::uint64_t listeners) {
  GuardedStep step{&state, guardedSteps_};
  guardedSteps_ = &step;
  const ScopeExit end([&] {
    guardedSteps_ = step.outer;
    // Whatever gave it back to its pool did so under a Processing.
    if (step.touched && state.releaseDue_ != STweenReleasable::None && !IsProcessing(state)) {
      Release(state);
    }
  });
  try {
    copy.function(copy, progress);
    // Only a count that has grown can mean that the tween has been given a listener.
    if (listenerCount_ != listeners) TellListeners(state, playId);
  } catch (...) {
    CancelAfterError(state);
  }
}

void TweenEngine::UpdateAll(bool lateUpdate) {
  if (lateUpdate && !tweens_.HasLateTweens()) return;
  const float clocks[] = {Time::Now(), Time::UnscaledNow()};
  // Only user code adds a listener or destroys an object, and a step that runs alone runs none.
  std::uint64_t listeners = listenerCount_, deaths = platform::DeathCount();
  // A copy that writes its target itself is stepped on the walk's way to the next tween that needs
  // more.
  const auto writes = [&](RunningTweens::Entry& entry) {
    if (!entry.copy.function || !entry.copy.target || entry.listeners != listeners ||
        entry.deaths != deaths) {
      return false;
    }
    if (entry.late != lateUpdate) return true;
    const float progress = entry.ProgressAt(clocks);
    if (progress == 1) return false;
    entry.copy.function(entry.copy, progress);
    return true;
  };
  RunningTweens::Walk walk(tweens_);
  while (RunningTweens::Entry* const entry = walk.Next(writes)) {
    if (StepFromEntry(*entry, lateUpdate, clocks, listeners, deaths)) continue;
    STweenState& state = *entry->state;
    if (state._lateUpdate != lateUpdate || IsProcessing(state) || state.completed_) [[unlikely]] {
      continue;
    }
    bool ended = true;
    {
      const Processing processing(state);
      try {
        ended = Step(state, clocks[state._unscaledTime]);
      } catch (...) {
        CancelAfterError(state);
      }
    }
    // Counted before the step, so that whatever the step set off leaves the entry out of date.
    if (!ended) PrepareEntry(state, listeners);
    listeners = listenerCount_;
    deaths = platform::DeathCount();
  }
}

void TweenEngine::CancelAfterError(STweenState& state) {
  SLog::Exception(Error(state.ToString(), std::current_exception()));
  Stop(state, false);
}

bool TweenEngine::UpdateTween(STweenState& state) {
  if (state._isDummy || state.completed_) return false;
  const Processing processing(state);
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
}

void TweenEngine::Resume(STweenState& state) {
  if (state.paused_) state.startTime_ = state.startTime_ + (ClockOf(state) - state.pauseTime_);
  state.paused_ = false;
}

STweenState& TweenEngine::NewState(float duration) {
  Initialize({});
  for (;;) {
    STweenState& state = *states_.Take();
    state.isPooled_ = false;
    // These two were given back while in use, and come back again when their tween ends.
    if (IsProcessing(state)) continue;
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
  action.Reset();
  // So that configuring it for its next tween does not reach the state of its last one.
  action._state = nullptr;
  PoolOf(*action._type).Release(&action);
}

void TweenEngine::Release(STweenState& state) {
  const STweenReleasable due = std::exchange(state.releaseDue_, STweenReleasable::None);
  const bool releasesState =
      Includes(due, STweenReleasable::State) && !std::exchange(state.isPooled_, true);
  if (Includes(due, STweenReleasable::Action) && state._action) {
    // A state that is kept and replayed must not drive an action that serves another tween by then.
    BaseTweenAction& action = *state._action;
    state._action = nullptr;
    ReleaseAction(action);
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
