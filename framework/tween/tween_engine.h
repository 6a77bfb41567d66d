#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>

#include "framework/tween/running_tweens.h"
#include "framework/tween/tween_pools.h"

namespace ZAvedureve {

/// What lies behind the functions of STween, which are the way to use it; one to each Engine.
class TweenEngine {
 public:
  static constexpr std::string_view TAG = "STween";

  /// Lasts while a state's action or callbacks run. No pass steps the state meanwhile, and neither
  /// it nor its action goes back to a pool, where a new tween would overwrite the running code's
  /// data.
  class Processing {
   public:
    explicit Processing(STweenState& state)
        : state_(state), nested_(std::exchange(state.isProcessing_, true)) {}
    // NOLINTNEXTLINE(bugprone-exception-escape): the engine outlives its states.
    ~Processing() {
      state_.isProcessing_ = nested_;
      if (state_.releaseDue_ != STweenReleasable::None && !nested_) [[unlikely]] {
        Current().Release(state_);
      }
    }
    Processing(const Processing&) = delete;
    Processing& operator=(const Processing&) = delete;

   private:
    STweenState& state_;
    const bool nested_;
  };

  struct PoolSizes {
    int stateCap = 1000, stateIncreaseCount = 1000;
    int actionCap = 10, actionIncreaseCount = 10, actionListCap = 200;
  };

  TweenEngine();
  ~TweenEngine();

  static TweenEngine& Current();

  /// Only the first call counts.
  void Initialize(const PoolSizes& sizes);
  bool IsSetUp() const { return isSetUp_; }

  void UpdateAll(bool lateUpdate);
  bool UpdateTween(STweenState& state);
  /// Without this the late pass does not even walk the list.
  void ExpectLateTweens() { expectsLateTweens_ = true; }

  void Attach(STweenState& state);
  void Stop(STweenState& state, bool callOnComplete);
  void StopAll(bool callOnComplete);
  /// A running tween's next step goes through its state, which has changed.
  void CancelPlainSteps(const STweenState& state);
  static void Pause(STweenState& state);
  static void Resume(STweenState& state);

  const ObjectLinkedList<STweenState>& Running() const { return tweens_.List(); }

  STweenState& NewState(float duration);
  BaseTweenAction& NewAction(const TweenAction::ActionClass& type);
  static void ReleaseState(STweenState& state);
  void ReleaseAction(BaseTweenAction& action);
  /// Makes `count` more actions ready.
  void AddActions(const TweenAction::ActionClass& type, int count);
  /// Made, but not filled, when there is none.
  STweenActionPool& PoolOf(const TweenAction::ActionClass& type);

  STweenState dummy;
  float durationScale = 1;

 private:
  static float ClockOf(const STweenState& state);

  /// These two are true when the tween has ended.
  bool Step(STweenState& state, float now);
  bool EndLeg(STweenState& state, float now);
  /// Lets the next steps of a running tween that is in the middle of a leg and tells nobody be
  /// made from its entry.
  void PreparePlainSteps(STweenState& state);
  /// Grows with each death of an engine object and each new listener on a tween. While it stands
  /// still, no copied step has lost its target or gained someone to tell.
  static std::uint64_t Disturbances();
  /// A step of a pass that goes through the state.
  void StepInPass(STweenState& state, bool lateUpdate, float now);
  /// A step of a pass from the entry that calls the action's Update, which may run user code, and
  /// is guarded as a step through the state is.
  void UpdateInPass(const RunningTweens::Entry& entry, float progress);
  static bool PassesChecks(const STweenState& state);
  static float EasedValue(const STweenState& state, float progress);
  void CancelAfterError(STweenState& state);

  /// Gives back what is due.
  void Release(STweenState& state);

  bool isSetUp_ = false, expectsLateTweens_ = false;
  PoolSizes sizes_;
  RunningTweens tweens_;
  STweenStatePool states_;
  std::unordered_map<const TweenAction::ActionClass*, STweenActionPool> actions_;
};

}  // namespace ZAvedureve
