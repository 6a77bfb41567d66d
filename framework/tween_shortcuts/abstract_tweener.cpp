/*
 * Runs one tween with a component's settings and turns its course into events. Play(STweenState&)
 * takes a tween that has just been made, keeps it in tck_ and makes the component its delegater.
 * Completion and cancellation then come back through OnTweenComplete and OnTweenCancel, while
 * enabling and validation go through the virtual Play().
 */
#include "framework/tween_shortcuts/abstract_tweener.h"

#include "framework/core/collection_pool.h"
#include "framework/runtime/inspector_marks.h"

namespace ZAvedureve {

using platform::Ref;
using platform::SceneObject;
using platform::TypeBuilder;

void AbstractTweener::Describe(TypeBuilder<AbstractTweener>& type) {
  using Self = AbstractTweener;
  type.Base<SBehaviour>()
      .Field("_id", &Self::_id)
      .Field("_useFrom", &Self::_useFrom)
      .Field("_playOnAwake", &Self::_playOnAwake)
      .Field("_setFromOnStop", &Self::_setFromOnStop)
      .Field("_lateUpdate", &Self::_lateUpdate)
      .Field("_unscaledTime", &Self::_unscaledTime)
      .Field("_beginApply", &Self::_beginApply)
      .Field("_duration", &Self::_duration)
      .Field("_delay", &Self::_delay)
      .Field("_loop", &Self::_loop)
      .Field("_loopCount", &Self::_loopCount)
      .Field("_easeType", &Self::_easeType)
      .Field("_easeCurve", &Self::_easeCurve)
      .Field("_onPlay", &Self::_onPlay)
      .Field("_onEnd", &Self::_onEnd)
      .Method("Play", static_cast<void (Self::*)()>(&Self::Play), ButtonAttribute())
      .Method("Stop", &Self::Stop, ButtonAttribute());
}

void AbstractTweener::Play(const Ref<SceneObject>& obj, std::string_view id) {
  auto tweeners = ListPool<Ref<AbstractTweener>>::Take();
  obj->GetComponents(tweeners);
  for (const Ref<AbstractTweener>& tweener : tweeners) {
    // Playing one tweener raises its _onPlay, whose listeners may destroy another in the list, so
    // each is tested just before its turn.
    if (tweener && tweener->_id == id) tweener->Play();
  }
}

STweenState& AbstractTweener::Play(STweenState& newTween) {
  // Stopping has to come before the assignment, after which tck_ no longer leads to the old tween.
  tck_.Stop();
  tck_ = newTween;
  newTween.SetDelegater(Ref(this));
  if (_lateUpdate) newTween.UseLateUpdate();
  if (_unscaledTime) newTween.UseUnscaledTime();
  if (_beginApply) newTween.BeginApplying();
  if (_delay > 0) newTween.Delay(_delay);
  if (_loop != SLoopType::Once) newTween.Loop(_loop, _loopCount);
  if (_easeType == SEasingType::animationCurve) {
    newTween.Ease(_easeCurve);
  } else {
    newTween.Ease(_easeType);
  }
  // Raised last, so that listeners find the tween with all its settings.
  _onPlay.Raise();
  return newTween;
}

void AbstractTweener::OnTweenComplete(STweenState& /*state*/) {
  _onEnd.Raise();
  // A listener of _onEnd may have destroyed this component, so the reset needs it to be live
  // still.
  if (_setFromOnStop && IsLive()) OnResetFrom();
}

void AbstractTweener::OnTweenCancel(STweenState& /*state*/) {
  if (_setFromOnStop) OnResetFrom();
}

void AbstractTweener::OnValidate() {
  // With no tween running, changed settings just wait for the next Play.
  if (tck_.IsPlaying()) Play();
}

void AbstractTweener::OnEnable() {
  if (_playOnAwake) Play();
}

void AbstractTweenerExtension::Play(std::span<const Ref<AbstractTweener>> tweeners) {
  for (const Ref<AbstractTweener>& tweener : tweeners) tweener->Play();
}

void AbstractTweenerExtension::Stop(std::span<const Ref<AbstractTweener>> tweeners) {
  for (const Ref<AbstractTweener>& tweener : tweeners) tweener->Stop();
}

}  // namespace ZAvedureve
