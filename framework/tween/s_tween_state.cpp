/*
 * Holds one tween's settings, callbacks and playing flags, and leaves stepping to the engine.
 * Writes to step fields are reported through StepFieldWritten, which empties the tween's entry in
 * the running array; callbacks and the delegater sit apart in Extras. Prepare opens a run, the
 * Execute methods raise its callbacks, Rewind takes it back to before the first step, and Clear
 * readies it for reuse. Callbacks run under a Processing, which keeps the state out of its pool
 * until they return.
 */
#include "framework/tween/s_tween_state.h"

#include "framework/core/s_log.h"
#include "framework/tween/s_tween.h"
#include "framework/tween/tween_engine.h"

namespace ZAvedureve {

using platform::Behaviour;
using platform::Fiber;
using platform::Format;
using platform::NextFrame;
using platform::SceneObject;
using platform::ShortTypeName;

/// What few tweens use is kept apart, so that the states which a pass walks lie close together.
struct STweenState::Extras {
  /// The handlers of the start, of a step or of the completion.
  struct Moment {
    // Stores the argument as given and replaces both kinds of handler, so passing nulls empties
    // the moment.
    void Set(TweenHandler handler, TweenObjectHandler objectHandler, std::any object) {
      plain.Replace(std::move(handler));
      withArgument.Replace(std::move(objectHandler));
      argument = std::move(object);
    }

    STweenState& SetWithArgument(STweenState& state, TweenObjectHandler handler, std::any object) {
      withArgument.Replace(std::move(handler));
      // The substitute is held as an STweenState*, the type that a handler must name in its
      // any_cast. Handlers without an argument stay as they are.
      argument = object.has_value() ? std::move(object) : std::any(&state);
      return state;
    }

    void Raise() {
      plain.Raise();
      withArgument.Raise(argument);
    }

    TweenEvent<void()> plain;
    TweenEvent<void(const std::any&)> withArgument;
    std::any argument;
  };

  /// False when the delegater does not implement the method's interface.
  template <class Interface>
  bool Tell(void (Interface::*method)(STweenState&), STweenState& state) const {
    Interface* const listener = delegater.As<Interface>();
    if (!listener) return false;
    // The call may replace the delegater.
    const TweenDelegater keptAlive = delegater;
    (listener->*method)(state);
    return true;
  }

  Moment start, update, complete;
  TweenEvent<void()> cancel;
  TweenEvent<bool()> goesOn;
  TweenDelegater delegater;
  EaseFunction ease;
};

STweenState::STweenState() : instanceID(++generateID), extras_(std::make_unique<Extras>()) {}

// Defined here because unique_ptr needs the complete Extras to delete it.
STweenState::~STweenState() = default;

void STweenState::StepFieldWritten() {
  // Only a running tween has an entry that could be out of date.
  if (!running_) return;
  RunningTweens::EntryOf(*this)->Empty();
  // Whichever way the flag was written.
  if (_lateUpdate) running_->ExpectLateTweens();
}

STweenState& STweenState::Ease(EaseFunction function) {
  // Read before the move, which may leave the function empty. An empty function clears the flag,
  // so the kind or the curve counts again.
  hasEaseFunction_ = static_cast<bool>(function);
  return Store(extras_->ease, std::move(function));
}

float STweenState::EvaluateEaseFunction(float ratio) const { return extras_->ease(ratio); }

STweenState::Extras& STweenState::ExtrasForUpdates() {
  // The exchange lets only the first call count a listener, until DropReferences resets the flag.
  // Merely asking for an update event is enough to mark the tween as heard.
  if (!hearsUpdates_.exchange(true)) TweenEngine::CountListener();
  return *extras_;
}

TweenEvent<void()>& STweenState::onStart() { return extras_->start.plain; }
TweenEvent<void()>& STweenState::onUpdate() { return ExtrasForUpdates().update.plain; }
TweenEvent<void()>& STweenState::onComplete() { return extras_->complete.plain; }
TweenEvent<void()>& STweenState::onCancel() { return extras_->cancel; }
TweenEvent<bool()>& STweenState::onUpdateFunc() { return ExtrasForUpdates().goesOn; }

TweenEvent<void(const std::any&)>& STweenState::onStartObj() { return extras_->start.withArgument; }

TweenEvent<void(const std::any&)>& STweenState::onUpdateObj() {
  return ExtrasForUpdates().update.withArgument;
}

TweenEvent<void(const std::any&)>& STweenState::onCompleteObj() {
  return extras_->complete.withArgument;
}

STweenState& STweenState::SetOnStart(TweenObjectHandler handler, std::any argument) {
  return extras_->start.SetWithArgument(*this, std::move(handler), std::move(argument));
}

STweenState& STweenState::SetOnUpdate(TweenObjectHandler handler, std::any argument) {
  return ExtrasForUpdates().update.SetWithArgument(*this, std::move(handler), std::move(argument));
}

STweenState& STweenState::SetOnComplete(TweenObjectHandler handler, std::any argument) {
  return extras_->complete.SetWithArgument(*this, std::move(handler), std::move(argument));
}

STweenState& STweenState::SetDelegater(TweenDelegater delegater) {
  // Asked before the move below empties the parameter. A delegater that hears updates needs the
  // same mark as an update handler.
  if (delegater.As<ITweenUpdate>()) ExtrasForUpdates();
  return Store(extras_->delegater, std::move(delegater));
}

STweenState& STweenState::Set(TweenOptions options) {
  SetTag(std::move(options.tag)).SetRef(std::move(options.r));
  Delay(options.delay).Loop(options.loopType, options.loop);
  _beginApply = options.beginApply;

  if (const auto object = options.check.As<SceneObject>()) Check(object);
  if (const auto behaviour = options.check.As<Behaviour>()) Check(behaviour);

  if (options.easeFunc) {
    Ease(std::move(options.easeFunc));
  } else if (options.easeCurve) {
    Ease(std::move(options.easeCurve));
  } else {
    Ease(options.ease);
  }

  using std::move;
  // Only a handler of each step makes the tween heard at each step, which costs every step.
  Extras& all = options.update || options.updateObj ? ExtrasForUpdates() : *extras_;
  all.start.Set(move(options.start), move(options.startObj), move(options.startArg));
  all.update.Set(move(options.update), move(options.updateObj), move(options.updateArg));
  all.complete.Set(move(options.complete), move(options.completeObj), move(options.completeArg));
  // A condition set earlier through SetOnUpdate does not survive Set.
  all.goesOn.Replace(nullptr);
  return SetOnCancel(move(options.cancel)).SetDelegater(move(options.delegater));
}

STweenState& STweenState::SetActionUpdateVariableAlways(bool enable) {
  if (auto* const action = dynamic_cast<TweenAction::IUpdateVariableAlways*>(_action.Value())) {
    action->SetIsUpdateAlways(enable);
  } else if (_action) {
    SLog::Error("Is not support IUpdateVariableAlways. " + ShortTypeName(typeid(*_action)));
  }
  return *this;
}

void STweenState::ReportMismatch(const std::type_info& valueType) const {
  SLog::ErrorFormatNT("Not Match Variable Type {0} to {1}", ShortTypeName(typeid(*_action)),
                      ShortTypeName(valueType));
}

std::string STweenState::ToString() const {
  // Placeholders go by index, so {8} near the front is instanceID, the last argument.
  return Format("{0}(InstID:{8}/PlayId:{1}/Action:{2}/Dur:{3}/Loop:{4}({5})/ease:{6}/Release:{7})",
                _tag.Value().empty() ? "State" : _tag.Value(), _playId, _action.Value(),
                _duration.Value(), _loopType, _loopCount, _easeType.Value(), releasable_,
                instanceID);
}

void STweenState::Play() {
  if (everPrepared_ && completed_) return Replay();
  if (everPrepared_ && paused_) return STween::Resume(*this);
  STween::Attach(*this);
}

void STweenState::Replay() {
  if (!everPrepared_ || IsReleased()) return;
  // Must come before Rewind, which clears completed_. A tween that has not completed is only
  // rewound, and since its play ID stays the same, its keys remain valid.
  if (completed_) STween::Attach(*this);
  Rewind();
}

void STweenState::Pause() { STween::Pause(*this); }

void STweenState::Stop(bool callOnComplete) { STween::Stop(*this, callOnComplete); }

STweenState& STweenState::Update(float ratio) {
  if (!_action) return *this;
  // The action's code may stop the tween; the guard keeps the state from being pooled under it.
  const TweenEngine::Processing processing(*this);
  _action->Update(ratio);
  return *this;
}

Fiber STweenState::Wait() {
  // A key, not the state, ends the wait even if the state has been reused for another tween by the
  // next frame. A pause does not end it.
  const STweenCK key = *this;
  while (key.IsPlaying()) co_yield NextFrame();
}

void STweenState::Prepare(float time) {
  if (_tag == "imm") {
    SLog::DebugFormat("imm", "{0} / {1} // Prepare {2} + {3}", instanceID, _playId, time, _delay);
  }
  initialized_ = everPrepared_ = true;
  // A working copy, so that _loopCount is still whole for a replay.
  loopsLeft_ = _loopCount;
  // With a first step at 12 and a delay of 0.5, the tween starts at 12.5.
  startTime_ = time + _delay;
  // Raises an error when there is no action; the fields above are already set by then.
  if (_beginApply) Action().Update(0);
}

// The play ID is left alone on purpose: set back, it could match an old key, which would then act
// on the next tween. everPrepared_ also keeps its value.
void STweenState::Clear() {
  DropReferences();
  ClearRunable();
  releasable_ = STweenReleasable::All;
  _lateUpdate = _beginApply = _unscaledTime = _easeReverse = false;
  _duration = _delay = startTime_ = pauseTime_ = 0;
  _easePow = 1;
  _action = nullptr;
  _tag = std::string();
  _easeCurve = std::nullopt;
  Loop(SLoopType::Once, 1).EaseLinear();
}

void STweenState::DropReferences() {
  // Reaches the moments directly, since onUpdate() would mark the state as heard and count a
  // listener.
  for (auto* moment : {&extras_->start, &extras_->update, &extras_->complete}) {
    moment->Set(nullptr, nullptr, {});
  }
  extras_->goesOn.Replace(nullptr);
  SetOnCancel(nullptr).SetDelegater({}).SetRef({}).Ease(EaseFunction());
  _checkBehaviour = nullptr;
  _checkSceneObject = nullptr;
  hearsUpdates_.store(false, std::memory_order_relaxed);
}

void STweenState::ClearRunable() {
  Rewind();
  isProcessing_ = false;
}

// Leaves startTime_ and loopsLeft_ out of date; Prepare writes both anew.
void STweenState::Rewind() {
  initialized_ = started_ = completed_ = paused_ = false;
  forward_ = true;
}

void STweenState::ExecuteOnStart() {
  const TweenEngine::Processing processing(*this);
  // Set before the handlers run, so that a Replay from one of them, which clears the flag, is not
  // overwritten.
  started_ = true;
  extras_->start.Raise();
  extras_->Tell(&ITweenStart::OnTweenStart, *this);
}

bool STweenState::ExecuteOnUpdate() {
  using Answer = TweenEvent<bool()>::Answer;
  const TweenEngine::Processing processing(*this);
  extras_->update.Raise();
  const Answer answer = extras_->goesOn.Raise();
  // The delegater hears the step only when the condition event gives no answer. Yes and None both
  // let the tween go on; No completes it.
  if (answer == Answer::None) extras_->Tell(&ITweenUpdate::OnTweenUpdate, *this);
  return answer != Answer::No;
}

void STweenState::ExecuteOnComplete() {
  const TweenEngine::Processing processing(*this);
  // Set first, so that a handler sees the tween as no longer playing, and a Replay from it
  // attaches the state again.
  completed_ = true;
  extras_->complete.Raise();
  extras_->Tell(&ITweenComplete::OnTweenComplete, *this);
}

void STweenState::ExecuteOnCancel() {
  const TweenEngine::Processing processing(*this);
  // A cancelled tween counts as completed too, so Play starts it over.
  completed_ = true;
  extras_->cancel.Raise();
  // The cancel interface wins. A delegater without it gets OnTweenComplete, provided that it
  // implements ITweenCompleteOrCancel; a plain ITweenComplete hears nothing of a cancel.
  if (extras_->Tell(&ITweenCancel::OnTweenCancel, *this)) return;
  if (extras_->delegater.As<ITweenCompleteOrCancel>()) {
    extras_->Tell(&ITweenComplete::OnTweenComplete, *this);
  }
}

}  // namespace ZAvedureve
