/*
 * Runs trackers by themselves in the late pass, or as a chain in which each calls the next right
 * after its own work. The first frame resolves `_next` and, if asked, prepares that tracker early
 * and disables it. The same flag, isRunningChain_, stops both the running and the preparing from
 * going round a ring.
 */
#include "framework/components/trackers/abs_tracker.h"

#include "platform/base/scope_exit.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace ZAvedureve {

using platform::Ref;
using platform::SceneObject;
using platform::ScopeExit;
using platform::ScriptComponent;
using platform::Time;
using platform::TypeBuilder;

void AbsTracker::Describe(TypeBuilder<AbsTracker>& type) {
  type.Base<SBehaviour>()
      .Interface<ITracker>()
      .Field("_next", &AbsTracker::_next)
      .Field("_disableToNext", &AbsTracker::_disableToNext)
      .Field("_once", &AbsTracker::_once)
      .Field("_checkFrameCount", &AbsTracker::_checkFrameCount)
      .Field("_updateLimit", &AbsTracker::_updateLimit)
      .Method("Reposition", &AbsTracker::Reposition);
}

void AbsTracker::Reposition() {
  if (isRunningChain_) return;
  if (_checkFrameCount) processFrame_ = Time::FrameCount();
  OnReposition();
  if (!nextTracker_) return;
  isRunningChain_ = true;
  // In a ring of A and B, A runs, then B, whose call back to A returns at the flag. The flag is
  // cleared on the way out even if a later tracker throws.
  const ScopeExit finish([this] { isRunningChain_ = false; });
  nextTracker_->Reposition();
}

void AbsTracker::OnEnable() {
  if (_once) Reposition();
}

void AbsTracker::OnFirstFrame() {
  // Both the engine and the tracker before this one may call it; only the first call does the
  // work.
  if (std::exchange(isChained_, true)) return;
  const Ref<SceneObject> object = _next.As<SceneObject>();
  nextTracker_ = object ? object->GetComponent<ITracker>() : _next.As<ITracker>();
  if (!_disableToNext) return;
  if (const Ref<AbsTracker> next = nextTracker_.As<AbsTracker>()) {
    // The tracker at which a ring was entered stays enabled, or nothing would run it.
    if (next->isRunningChain_) return;
    isRunningChain_ = true;
    const ScopeExit finish([this] { isRunningChain_ = false; });
    // Once it is disabled it gets no first frame, and the chain would end with it.
    next->OnFirstFrame();
  }
  if (const Ref<ScriptComponent> next = nextTracker_.As<ScriptComponent>()) next->SetEnabled(false);
}

void AbsTracker::OnLateFrame() {
  if (_once || (_checkFrameCount && processFrame_ == Time::FrameCount())) return;
  // With a limit of 3, the first three passes that get this far run. Calls to Reposition from a
  // chain are not counted.
  if (_updateLimit > 0) {
    if (updatedFrame_ >= _updateLimit) return;
    ++updatedFrame_;
  }
  Reposition();
}

}  // namespace ZAvedureve
