/*
 * Forwards the namespace's free functions to the tween engine, and builds the searches and the
 * filtered stops on predicates over the running tweens. FindIf walks those tweens and appends each
 * match; Matching wraps it for the overloads that return a fresh list. Filtered stops go through
 * StopMatching, which gathers keys first and stops afterwards, because callbacks may start or end
 * tweens. The lists hold plain pointers to states that the engine reuses, so take an STweenCK of
 * an entry before anything can end its tween.
 */
#include "framework/tween/s_tween.h"

#include "framework/core/collection_pool.h"
#include "framework/core/s_log.h"
#include "framework/tween/tween_engine.h"

namespace ZAvedureve::STween {

using platform::Behaviour;
using platform::Ref;
using platform::SceneObject;
namespace {

// Captures its argument by reference, as HasTag and HasRef do, so the predicate must not outlive
// it. The callers here finish their walk before they return.
auto Checks(const Ref<SceneObject>& object) {
  return [&object](const STweenState& state) {
    const Ref<Behaviour>& behaviour = state._checkBehaviour;
    // The behaviour is tested before it is asked for its object, since a tween need not check one.
    return state._checkSceneObject == object ||
           (behaviour && behaviour->GetSceneObject() == object);
  };
}

auto HasTag(const std::string_view& tag) {
  return [&tag](const STweenState& state) { return state._tag == tag; };
}

auto HasRef(const ObjectIdentity& r) {
  return [&r](const STweenState& state) { return state._ref == r; };
}

StateList Matching(const std::function<bool(const STweenState&)>& matches) {
  StateList list;
  FindIf(matches, list);
  return list;
}

/// By their keys: the callbacks of one stop may end another tween, and a new one reuse its state.
void StopMatching(const std::function<bool(const STweenState&)>& matches, bool callOnComplete) {
  // No callback runs while the keys are gathered, so the running tweens hold still for this walk.
  PList<STweenCK> keys = ListPool<STweenCK>::Take();
  for (STweenState& state : TweenEngine::Current().Running()) {
    if (matches(state)) keys.emplace_back(state);
  }
  // Skips a tween that the callbacks of an earlier stop have already ended.
  for (const STweenCK& key : keys) key.Stop(callOnComplete);
}

}  // namespace

float& INIT_DURATION_SCALE() { return TweenEngine::Current().durationScale; }

STweenState& DUMMY() { return TweenEngine::Current().dummy; }

bool Initialize(int stateCap, int stateIncreaseCount, int actionCap, int actionIncreaseCount,
                int actionListCap) {
  TweenEngine::Current().Initialize(
      {stateCap, stateIncreaseCount, actionCap, actionIncreaseCount, actionListCap});
  return true;
}

void UpdateAll(bool lateUpdate) { TweenEngine::Current().UpdateAll(lateUpdate); }

bool UpdateTween(STweenState& tween) { return TweenEngine::Current().UpdateTween(tween); }

void Attach(STweenState& state) { TweenEngine::Current().Attach(state); }

void Pause(STweenState& state) { TweenEngine::Pause(state); }

void Resume(STweenState& state) { TweenEngine::Resume(state); }

void Stop(STweenState& state, bool callOnComplete) {
  TweenEngine::Current().Stop(state, callOnComplete);
}

void StopAll(bool callOnComplete) {
  // Without a set-up engine there is nothing to stop, and nothing is logged.
  if (!TweenEngine::Current().IsSetUp()) return;
  SLog::DebugFormat(TweenEngine::TAG, "StopAll({0})", callOnComplete);
  TweenEngine::Current().StopAll(callOnComplete);
}

void StopAll(const Ref<SceneObject>& object, bool callOnComplete) {
  SLog::DebugFormat(TweenEngine::TAG, "StopAll(go, {0})", callOnComplete);
  StopMatching(Checks(object), callOnComplete);
}

void StopAll(std::string_view tag, bool callOnComplete) {
  SLog::DebugFormat(TweenEngine::TAG, "StopAll({0},{1})", tag, callOnComplete);
  StopMatching(HasTag(tag), callOnComplete);
}

void StopAll(const ObjectIdentity& r, bool callOnComplete) {
  SLog::DebugFormat(TweenEngine::TAG, "StopAll(r, {0})", callOnComplete);
  StopMatching(HasRef(r), callOnComplete);
}

int PlayCount() { return TweenEngine::Current().Running().Count(); }

StateList GetStateAll() { return TweenEngine::Current().Running().ToArray(); }

void GetStateAll(StateList& list) {
  // FindIf only appends, so old entries would otherwise stay in front of the new ones.
  list.clear();
  FindIf([](const STweenState&) { return true; }, list);
}

void FindIf(const std::function<bool(const STweenState&)>& matches, StateList& list) {
  for (STweenState& state : TweenEngine::Current().Running()) {
    if (matches(state)) list.push_back(&state);
  }
}

StateList Find(const Ref<SceneObject>& object) { return Matching(Checks(object)); }
// Several searches can fill one list this way; a tween that matches two of them is then in it
// twice.
void Find(const Ref<SceneObject>& object, StateList& list) { FindIf(Checks(object), list); }

StateList FindTag(std::string_view tag) { return Matching(HasTag(tag)); }
void FindTag(std::string_view tag, StateList& list) { FindIf(HasTag(tag), list); }

StateList FindRef(const ObjectIdentity& r) { return Matching(HasRef(r)); }
void FindRef(const ObjectIdentity& r, StateList& list) { FindIf(HasRef(r), list); }

}  // namespace ZAvedureve::STween
