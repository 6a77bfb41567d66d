#pragma once

#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

#include "framework/tween/s_tween_ck.h"
#include "framework/tween/s_tween_state.h"

/// The tween engine. It sets itself up on first use and goes with the Engine. Tweens are made by
/// Play, in play.h, and by the shortcuts that the layer above adds to this namespace. Callbacks may
/// start, stop and find any tween. Frame thread only.
namespace ZAvedureve::STween {

/// A duration that ends in the frame after a tween's first step.
inline constexpr float NextFrame = 1e-7f;

/// A duration that is not applied at once.
constexpr float NZero(float duration) { return std::max(duration, NextFrame); }

constexpr bool Enable() { return true; }
constexpr bool IsEditMode() { return false; }

/// Multiplies the duration of every new tween; 1 at first.
float& INIT_DURATION_SCALE();

/// Stands in where there is no tween. It takes every setter, but never runs and never calls back.
STweenState& DUMMY();

/// Gives each pool its first fill and its growth step. Only the first call counts; always true.
bool Initialize(int stateCap = 1000, int stateIncreaseCount = 1000, int actionCap = 10,
                int actionIncreaseCount = 10, int actionListCap = 200);

/// Steps each tween of the per-frame pass or of the late one. An error out of a step is logged and
/// cancels that tween alone.
void UpdateAll(bool lateUpdate);
/// One step; true when it ended the tween.
bool UpdateTween(STweenState& tween);

/// Appends a state to the running tweens unless it is one. One that has ended starts over.
void Attach(STweenState& state);
void Pause(STweenState& state);
void Resume(STweenState& state);
inline void Replay(STweenState& state) { state.Replay(); }

/// Runs the completion or the cancel callbacks, and ends the tween even if they raise an error. The
/// value stays where it is.
void Stop(STweenState& state, bool callOnComplete = false);
/// Walks the tweens as a pass does, so it also stops those that the callbacks start. Completing
/// several tweens that each start themselves anew would never end.
void StopAll(bool callOnComplete = false);
/// These stop what Find, FindTag and FindRef give at the moment of the call.
void StopAll(const platform::Ref<platform::SceneObject>& object, bool callOnComplete);
void StopAll(std::string_view tag, bool callOnComplete);
void StopAll(const ObjectIdentity& r, bool callOnComplete);
/// A lone tag or pointer would be taken for the bool.
void StopAll(const void*) = delete;

int PlayCount();

using StateList = std::vector<STweenState*>;

/// All running tweens, in the order of their start.
StateList GetStateAll();
/// The list is cleared first, whereas the searches below append to theirs.
void GetStateAll(StateList& list);

void FindIf(const std::function<bool(const STweenState&)>& matches, StateList& list);

/// The tweens that check the object or one of its behaviours.
StateList Find(const platform::Ref<platform::SceneObject>& object);
void Find(const platform::Ref<platform::SceneObject>& object, StateList& list);

StateList FindTag(std::string_view tag);
void FindTag(std::string_view tag, StateList& list);

StateList FindRef(const ObjectIdentity& r);
void FindRef(const ObjectIdentity& r, StateList& list);

template <std::derived_from<BaseTweenAction> Action>
void Find(StateList& list) {
  FindIf([](const STweenState& state) { return dynamic_cast<Action*>(state._action.Value()); },
         list);
}

template <std::derived_from<BaseTweenAction> Action>
StateList Find() {
  StateList list;
  Find<Action>(list);
  return list;
}

}  // namespace ZAvedureve::STween
