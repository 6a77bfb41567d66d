#pragma once

#include <any>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "framework/core/object_linked_list.h"
#include "framework/tween/base_tween_action.h"
#include "framework/tween/named_easings.h"
#include "framework/tween/object_identity.h"
#include "framework/tween/step_field.h"
#include "framework/tween/tween_callbacks.h"
#include "framework/tween/tween_event.h"
#include "framework/tween/tween_options.h"
#include "platform/base/fiber.h"

namespace ZAvedureve {

class RunningTweens;

/// One tween. The engine owns every state and reuses it once its tween has ended: configure it at
/// once, and keep an STweenCK to reach it later. Times are in seconds. Frame thread only.
class STweenState final : public StepFieldOwner,
                          public IObjectLinkedListNode<STweenState>,
                          public NamedEasings<STweenState> {
 public:
  template <class T>
  using StepField = ZAvedureve::StepField<T>;

  ~STweenState();

  STweenState& SetTag(std::string tag) { return Store(_tag, std::move(tag)); }
  STweenState& SetRef(ObjectIdentity object) { return Store(_ref, std::move(object)); }
  const std::string& Tag() const { return _tag; }
  const ObjectIdentity& GetRef() const { return _ref; }

  /// What is named stays with the caller when the tween ends, who may Replay it and in the end
  /// gives it to STween::ReleaseState and ReleaseAction.
  STweenState& DontRelease(STweenReleasable kept = STweenReleasable::All) {
    const int released = static_cast<int>(STweenReleasable::All) ^ static_cast<int>(kept);
    return Store(releasable_, static_cast<STweenReleasable>(released));
  }

  STweenState& UseLateUpdate() { return Store(_lateUpdate, true); }
  bool UsesLateUpdate() const { return _lateUpdate; }
  STweenState& UseUnscaledTime() { return Store(_unscaledTime, true); }
  /// Writes the start value at the first step, before the start callbacks.
  STweenState& BeginApplying() { return Store(_beginApply, true); }
  STweenState& Duration(float seconds) { return Store(_duration, seconds); }
  /// Counts from the first step. Meanwhile the action gets the eased value of 0.
  STweenState& Delay(float seconds) { return Store(_delay, seconds); }

  /// A count of 0 repeats without end.
  STweenState& Loop(SLoopType type = SLoopType::Clamp, int count = 0) {
    _loopType = type;
    return Store(_loopCount, count);
  }
  STweenState& PingPong(int count = 0) { return Loop(SLoopType::PingPong, count); }
  STweenState& Clamp(int count = 0) { return Loop(SLoopType::Clamp, count); }

  /// The tween is cancelled when a step finds the object inactive or the behaviour disabled. One
  /// that has been destroyed cancels nothing.
  STweenState& Check(platform::Ref<platform::SceneObject> object) {
    return Store(_checkSceneObject, std::move(object));
  }
  STweenState& Check(platform::Ref<platform::Behaviour> behaviour) {
    return Store(_checkBehaviour, std::move(behaviour));
  }
  bool EnableSceneObject() const { return _checkSceneObject->IsActiveInHierarchy(); }
  bool EnableBehaviour() const { return _checkBehaviour->IsEnabled(); }

  STweenState& Ease(SEasingType type) { return Store(_easeType, type); }
  STweenState& Ease(std::optional<platform::Curve> curve) {
    _easeCurve = std::move(curve);
    return Ease(SEasingType::animationCurve);
  }
  /// Wins over the kind and the curve.
  STweenState& Ease(EaseFunction function);
  /// Back legs play 1 - ease(t) in place of ease(1 - t).
  STweenState& EaseReverse() { return Store(_easeReverse, true); }
  /// Raises the eased value to this power, unless that is 0.
  STweenState& EasePow(float power) { return Store(_easePow, power); }

  // Each replaces all the handlers of its event. An empty argument stands for the STweenState*.
  STweenState& SetOnStart(TweenHandler handler) { return Store(onStart(), std::move(handler)); }
  STweenState& SetOnUpdate(TweenHandler handler) { return Store(onUpdate(), std::move(handler)); }
  STweenState& SetOnComplete(TweenHandler handler) {
    return Store(onComplete(), std::move(handler));
  }
  STweenState& SetOnCancel(TweenHandler handler) { return Store(onCancel(), std::move(handler)); }
  STweenState& SetOnStart(TweenObjectHandler handler, std::any argument = {});
  STweenState& SetOnUpdate(TweenObjectHandler handler, std::any argument = {});
  STweenState& SetOnComplete(TweenObjectHandler handler, std::any argument = {});
  /// The answer false completes the tween.
  STweenState& SetOnUpdate(Condition auto handler) {
    onUpdateFunc().Replace(std::move(handler));
    return *this;
  }
  STweenState& SetDelegater(TweenDelegater delegater);

  TweenEvent<void()>& onStart();
  TweenEvent<void()>& onUpdate();
  TweenEvent<void()>& onComplete();
  TweenEvent<void()>& onCancel();
  TweenEvent<bool()>& onUpdateFunc();
  TweenEvent<void(const std::any&)>& onStartObj();
  TweenEvent<void(const std::any&)>& onUpdateObj();
  TweenEvent<void(const std::any&)>& onCompleteObj();

  /// Stores every option, those left at their defaults too.
  STweenState& Set(TweenOptions options);

  STweenState& SetAction(BaseTweenAction& action) {
    action._state = this;
    return Store(_action, &action);
  }
  // These three log an error when the action is of another kind, and do nothing when there is none.
  STweenState& SetActionUpdateVariableAlways(bool enable);
  template <class T>
  STweenState& From(const T& value) {
    if (auto* const action = ActionOn<T>()) action->SetFrom(value);
    return *this;
  }
  template <class T>
  STweenState& To(const T& value) {
    if (auto* const action = ActionOn<T>()) action->SetTo(value);
    return *this;
  }

  bool IsPlaying() const { return !paused_ && !completed_; }
  bool IsPause() const { return paused_; }
  /// Whether it has ever been stepped, also for an earlier tween.
  explicit operator bool() const { return everPrepared_; }
  std::string ToString() const;
  /// Whatever the running array holds of the tween is out of date.
  void StepFieldWritten() override;

  /// Replays, resumes or attaches it. Like Replay, it does nothing to a state in the pool.
  void Play();
  /// From the beginning, with the same values; nothing to a state that has never been stepped.
  void Replay();
  void Pause();
  void Stop(bool callOnComplete = false);
  /// Hands the action a ratio as it is.
  STweenState& Update(float ratio = 0);
  /// Ends when the tween that is playing at its first advance has ended.
  platform::Fiber Wait();

  // What the engine calls. Every handler of a moment runs, also after one of them has stopped the
  // tween; meanwhile the state does not go back to its pool.
  void Prepare(float time);
  void AddPlayId() { _playId = _playId + 1; }
  /// Back to the defaults.
  void Clear();
  /// Back to before the first step.
  void ClearRunable();
  void ExecuteOnStart();
  /// False when the tween is to complete now.
  bool ExecuteOnUpdate();
  void ExecuteOnComplete();
  void ExecuteOnCancel();

  // What every step reads comes first, close together, and what a step from the running array
  // reads first of all.
  /// Grows at each creation and each stop.
  StepField<std::uint32_t> _playId{FieldPlace()};

 private:
  friend class TweenEngine;
  friend class RunningTweens;

  /// Set while its code runs under a Processing; TweenEngine::IsProcessing also knows a guarded
  /// step from the running array, which leaves it as it is.
  bool isProcessing_ = false;
  /// What goes back to the pools as soon as the state is no longer being processed.
  STweenReleasable releaseDue_ = STweenReleasable::None;
  /// Whether anyone may hear each step; any thread may set it, and the engine counts each one set.
  std::atomic<bool> hearsUpdates_ = false;
  /// Null when it is not running, and its place there.
  RunningTweens* running_ = nullptr;
  std::size_t runningPlace_ = 0;

 public:
  StepField<BaseTweenAction*> _action{FieldPlace()};
  /// Of one leg.
  StepField<float> _duration{FieldPlace()};
  StepField<float> _easePow{FieldPlace(), 1};
  StepField<SEasingType> _easeType{FieldPlace(), SEasingType::linear};
  /// Stepped by the late pass in place of the per-frame one.
  StepField<bool> _lateUpdate{FieldPlace()};
  StepField<bool> _unscaledTime{FieldPlace()}, _easeReverse{FieldPlace()};

 private:
  StepField<float> startTime_{FieldPlace()};
  StepField<bool> initialized_{FieldPlace()}, started_{FieldPlace()}, paused_{FieldPlace()},
      forward_{FieldPlace(), true};
  StepField<bool> completed_{FieldPlace()}, hasEaseFunction_{FieldPlace()};

 public:
  /// None, or what each step tests; one that has been destroyed counts as none. A step reads these
  /// too, so they follow the fields above.
  StepField<platform::Ref<platform::Behaviour>> _checkBehaviour{FieldPlace()};
  StepField<platform::Ref<platform::SceneObject>> _checkSceneObject{FieldPlace()};

  StepField<bool> _beginApply{FieldPlace()}, _isDummy{FieldPlace()};
  StepField<SLoopType> _loopType{FieldPlace(), SLoopType::Once};
  /// Forward legs, or there-and-back cycles of a ping-pong.
  StepField<int> _loopCount{FieldPlace()};
  StepField<float> _delay{FieldPlace()};
  /// From 1, in the order of construction.
  const int instanceID;
  StepField<std::string> _tag{FieldPlace()};
  /// No step reads it.
  ObjectIdentity _ref;
  StepField<std::optional<platform::Curve>> _easeCurve{FieldPlace()};

 private:
  struct Extras;
  friend class STweenStatePool;

  /// Only the engine makes states, so that only its own go back to its pool.
  STweenState();

  template <class Field, class Value>
  STweenState& Store(Field& field, Value value) {
    field = std::move(value);
    return *this;
  }
  STweenState& Store(TweenEvent<void()>& event, TweenHandler handler) {
    event.Replace(std::move(handler));
    return *this;
  }

  template <class T>
  TweenAction::VariableAction<T>* ActionOn() const {
    auto* const action = dynamic_cast<TweenAction::VariableAction<T>*>(_action.Value());
    if (_action && !action) ReportMismatch(typeid(T));
    return action;
  }
  void ReportMismatch(const std::type_info& valueType) const;

  /// Raises NullReferenceError when there is none.
  BaseTweenAction& Action() const {
    if (!_action) throw platform::NullReferenceError("The tween has no action");
    return *_action;
  }
  /// In the pool, or on its way there.
  bool IsReleased() const { return isPooled_ || Includes(releaseDue_, STweenReleasable::State); }
  Extras& ExtrasForUpdates();
  float EvaluateEaseFunction(float ratio) const;
  /// Lets go of what callers gave it, which may keep objects alive.
  void DropReferences();
  void Rewind();

  static inline std::atomic<int> generateID = 0;
  STweenReleasable releasable_ = STweenReleasable::All;
  bool isPooled_ = false, everPrepared_ = false;
  int loopsLeft_ = 0;
  float pauseTime_ = 0;
  const std::unique_ptr<Extras> extras_;
};

}  // namespace ZAvedureve
