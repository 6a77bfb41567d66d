#pragma once

#include <atomic>
#include <cstdint>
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
        : state_(state), wasProcessing_(state.isProcessing_), nested_(IsProcessing(state)) {
      state.isProcessing_ = true;
      if (GuardedStep* const step = GuardedStepOf(state)) step->touched = true;
      // A pass would make the steps of its entry without looking at the state.
      if (RunningTweens::Entry* const entry = RunningTweens::EntryOf(state)) entry->Empty();
    }
    // NOLINTNEXTLINE(bugprone-exception-escape): the engine outlives its states.
    ~Processing() {
      state_.isProcessing_ = wasProcessing_;
      if (state_.releaseDue_ != STweenReleasable::None && !nested_) [[unlikely]] {
        Current().Release(state_);
      }
    }
    Processing(const Processing&) = delete;
    Processing& operator=(const Processing&) = delete;

   private:
    STweenState& state_;
    const bool wasProcessing_, nested_;
  };

  /// Whether some code of the state's, or of its action's, is running.
  static bool IsProcessing(const STweenState& state) {
    return state.isProcessing_ || GuardedStepOf(state);
  }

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
  /// Tells every engine that a tween may have a listener now; any thread may call it.
  static void CountListener() { ++listenerCount_; }

  void Attach(STweenState& state);
  void Stop(STweenState& state, bool callOnComplete);
  void StopAll(bool callOnComplete);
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

  /// Steps the tween from its entry when the entry allows; false when it must go through the state.
  /// It is the body of the pass's loop, and a call of its own would cost a tenth of a pass.
  [[gnu::always_inline]] inline bool StepFromEntry(RunningTweens::Entry& entry, bool lateUpdate,
                                                   const float* clocks, std::uint64_t& listeners,
                                                   std::uint64_t& deaths);
  /// Lets the entry make the state's steps while they would do no more than ease and update.
  static void PrepareEntry(STweenState& state, std::uint64_t listeners);
  /// Tells whoever hears each step; true when the tween has ended by then.
  bool TellListeners(STweenState& state, std::uint32_t playId);
  /// Whether a step in the middle of a leg only eases and updates, neither preparing nor starting
  /// the tween nor testing a check object.
  static bool IsUnderWay(const STweenState& state);

  /// These two are true when the tween has ended. A step reads the state's and its action's fields
  /// as they stand.
  bool Step(STweenState& state, float now);
  bool EndLeg(STweenState& state, float now);
  /// Whether the easing is the kind's own curve as it stands, on a forward leg: all that a step
  /// from the running array knows of easing.
  static bool EasesPlainly(const STweenState& state);
  /// Defined inline beside the step, its one caller.
  static inline float EasedValue(const STweenState& state, float progress);
  void CancelAfterError(STweenState& state);

  /// Gives back what is due.
  void Release(STweenState& state);

  /// A guarded step from an entry, during which its state counts as processed without being
  /// written, so that the step need not reach the state's memory. The steps under way, one inside
  /// another, are a list on the stack from the innermost.
  struct GuardedStep {
    const STweenState* state;
    GuardedStep* outer;
    /// Whether a Processing of the state has begun during the step.
    bool touched = false;
  };
  static GuardedStep* GuardedStepOf(const STweenState& state) {
    for (GuardedStep* step = guardedSteps_; step; step = step->outer) {
      if (step->state == &state) return step;
    }
    return nullptr;
  }
  void StepGuarded(STweenState& state, const TweenAction::StepCopy& copy, float progress,
                   std::uint32_t playId, std::uint64_t listeners);
  static inline GuardedStep* guardedSteps_ = nullptr;

  /// The listeners counted so far: while the count stands, nobody new listens to a tween that an
  /// entry steps.
  static inline std::atomic<std::uint64_t> listenerCount_ = 0;

  bool isSetUp_ = false;
  PoolSizes sizes_;
  RunningTweens tweens_;
  STweenStatePool states_;
  std::unordered_map<const TweenAction::ActionClass*, STweenActionPool> actions_;
};

}  // namespace ZAvedureve
