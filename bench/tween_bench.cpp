#include <algorithm>
#include <random>
#include <vector>

#include "allocation_counter.h"
#include "framework/tween_shortcuts/transform_shortcuts.h"
#include "framework/tween_shortcuts/value_shortcuts.h"
#include "platform/scene/engine.h"

namespace {

using platform::Clamp01;
using platform::DestroyImmediate;
using platform::Engine;
using platform::ManualClock;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

using namespace ZAvedureve;

constexpr float kFrameSeconds = 0.001f;
constexpr Vector3 kGoal{1, 2, 3};

/// From 1 to 2 seconds, so that the tweens are not all in the same half of their curve.
float DurationOf(std::size_t index, std::size_t count) {
  return 1 + static_cast<float>(index) / static_cast<float>(count);
}

/// Quadratic in-out at the time `now` of a leg.
float EasedAt(float now, float start, float duration) {
  const float d = 2 * Clamp01((now - start) / duration);
  return d < 1 ? 0.5f * d * d : -0.5f * ((d - 1) * (d - 3) - 1);
}

float NextFrameTime(float now) { return now < 1 ? now + kFrameSeconds : 0; }

/// The limit for the others: the arithmetic of a tween and nothing else.
void PlainLoopFrame(benchmark::State& state) {
  struct Record {
    float start, duration;
    Vector3 from, difference, value;
  };
  std::vector<Record> records(state.range());
  for (std::size_t index = 0; index < records.size(); ++index) {
    records[index] = {0, DurationOf(index, records.size()), {}, kGoal};
  }

  float now = 0;
  for (auto _ : state) {
    now = NextFrameTime(now);
    for (Record& record : records) {
      record.value = record.from + record.difference * EasedAt(now, record.start, record.duration);
    }
    benchmark::DoNotOptimize(records.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PlainLoopFrame)->Arg(10'000)->Arg(100'000);

/// The limit for a pass after churn: the same arithmetic, each result kept as an action's current
/// value and written to a transform, as a move must, with actions and transforms both taken in no
/// order of their addresses, as the running order is after churn.
void ScatteredMovesFrame(benchmark::State& state) {
  ManualClock clock;
  const Engine engine{{}, clock};
  using Action = TweenAction::ActionMoveLocal;
  struct Record {
    float start, duration;
    Vector3 from, difference;
    Action* action;
    /// Held by `transforms`, and not asked whether it is live.
    Transform* target;
  };
  std::vector<Ref<Transform>> transforms(state.range());
  for (Ref<Transform>& transform : transforms) transform = SceneObject::Create()->GetTransform();
  // Side by side, as their pool lays them out, and taken in no order of that.
  std::vector<Action> actions(transforms.size());
  std::vector<Action*> shuffled;
  for (Action& action : actions) shuffled.push_back(&action);
  std::ranges::shuffle(shuffled, std::mt19937{2});
  std::vector<Record> records;
  for (std::size_t index = 0; index < transforms.size(); ++index) {
    const float duration = DurationOf(index, transforms.size());
    records.push_back({0, duration, {}, kGoal, shuffled[index], transforms[index].Get()});
  }
  std::ranges::shuffle(records, std::mt19937{1});

  float now = 0;
  for (auto _ : state) {
    now = NextFrameTime(now);
    for (const Record& record : records) {
      // In place, as the action's own step writes it.
      auto& current = const_cast<Vector3&>(record.action->_current.Value());
      current = record.from + record.difference * EasedAt(now, record.start, record.duration);
      record.target->SetLocalPosition(current);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(ScatteredMovesFrame)->Arg(10'000)->Arg(100'000);

/// What the tweens of a scene drive.
enum class Tweened { Transforms, Values };

/// An engine with so many transforms, each of which moves without end, or so many values, each of
/// which a tween hands to a function.
class MovingScene {
 public:
  explicit MovingScene(int count, Tweened tweened = Tweened::Transforms)
      : tweened_(tweened), keys_(count), values_(count) {
    STween::Initialize(count + 1);
    for (int index = 0; tweened_ == Tweened::Transforms && index < count; ++index) {
      transforms_.push_back(SceneObject::Create()->GetTransform());
    }
    for (int index = 0; index < count; ++index) Start(index);
    RunFrame();
  }

  /// Stops and restarts tweens at random, until their order has nothing to do with their addresses.
  void Churn() {
    for (int round = 0; round < 20; ++round) {
      stopped_.clear();
      for (std::size_t index = 0; index < keys_.size(); ++index) {
        if (random_() % 2 == 0) stopped_.push_back(index);
      }
      for (const std::size_t index : stopped_) keys_[index].Stop();
      std::ranges::shuffle(stopped_, random_);
      for (const std::size_t index : stopped_) Start(index);
    }
    RunFrame();
  }

  void RunFrame() {
    clock_.Advance(std::chrono::milliseconds(1));
    engine_.RunFrame();
  }

 private:
  void Start(std::size_t index) {
    const float duration = DurationOf(index, keys_.size());
    if (tweened_ == Tweened::Transforms) {
      keys_[index] =
          STween::moveLocal(transforms_[index], {}, kGoal, duration).EaseX2InOut().Clamp();
    } else {
      keys_[index] = STween::value(Vector3{}, kGoal, duration,
                                   [this, index](Vector3 value) { values_[index] = value; })
                         .EaseX2InOut()
                         .Clamp();
    }
  }

  Tweened tweened_;
  ManualClock clock_;
  std::vector<STweenCK> keys_;
  /// Made before the engine, so that they outlive the setters that write to them.
  std::vector<Vector3> values_;
  Engine engine_{{}, clock_};
  std::vector<Ref<Transform>> transforms_;
  std::mt19937 random_{1};
  /// Kept, so that churning allocates nothing of its own.
  std::vector<std::size_t> stopped_;
};

void TweenFrame(benchmark::State& state) {
  MovingScene scene(static_cast<int>(state.range()));
  const bench::AllocationCounter counter(state);
  for (auto _ : state) scene.RunFrame();
}
BENCHMARK(TweenFrame)->Arg(10'000)->Arg(100'000);

void TweenFrameAfterChurn(benchmark::State& state) {
  MovingScene scene(static_cast<int>(state.range()));
  scene.Churn();
  const bench::AllocationCounter counter(state);
  for (auto _ : state) scene.RunFrame();
}
BENCHMARK(TweenFrameAfterChurn)->Arg(10'000)->Arg(100'000);

/// The tweens of TweenFrame, each handing its values to a function in place of moving a transform.
void ValueTweenFrame(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range());
  // Made first, so that it outlives the engine and the setters that write to it.
  std::vector<Vector3> values(count);
  ManualClock clock;
  Engine engine{{}, clock};
  STween::Initialize(static_cast<int>(count) + 1);
  for (std::size_t index = 0; index < count; ++index) {
    STween::value(Vector3{}, kGoal, DurationOf(index, count),
                  [&values, index](Vector3 value) { values[index] = value; })
        .EaseX2InOut()
        .Clamp();
  }
  clock.Advance(std::chrono::milliseconds(1));
  engine.RunFrame();
  const bench::AllocationCounter counter(state);
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(1));
    engine.RunFrame();
  }
}
BENCHMARK(ValueTweenFrame)->Arg(10'000)->Arg(100'000);

void ValueTweenFrameAfterChurn(benchmark::State& state) {
  MovingScene scene(static_cast<int>(state.range()), Tweened::Values);
  scene.Churn();
  const bench::AllocationCounter counter(state);
  for (auto _ : state) scene.RunFrame();
}
BENCHMARK(ValueTweenFrameAfterChurn)->Arg(10'000)->Arg(100'000);

/// A frame in which some other object dies, as objects do in most scenes now and then. Making and
/// destroying it takes under a microsecond.
void TweenFrameWithADeath(benchmark::State& state) {
  MovingScene scene(static_cast<int>(state.range()));
  for (auto _ : state) {
    DestroyImmediate(SceneObject::Create());
    scene.RunFrame();
  }
}
BENCHMARK(TweenFrameWithADeath)->Arg(10'000)->Arg(100'000);

/// Stopping half of the tweens and starting them again, twenty times, then a frame.
void TweenRestart(benchmark::State& state) {
  MovingScene scene(static_cast<int>(state.range()));
  scene.Churn();
  const bench::AllocationCounter counter(state);
  for (auto _ : state) scene.Churn();
}
BENCHMARK(TweenRestart)->Arg(1'000);

/// A tween's whole life: its creation, two frames, and its completion callback.
void TweenCreate(benchmark::State& state) {
  MovingScene scene(0);
  const Ref<Transform> transform = SceneObject::Create()->GetTransform();
  benchmark::IterationCount completed = -1;
  const auto live = [&] {
    STween::moveLocal(transform, {}, kGoal, kFrameSeconds / 2).SetOnComplete([&] { ++completed; });
    while (STween::PlayCount() > 0) scene.RunFrame();
  };
  live();

  const bench::AllocationCounter counter(state);
  for (auto _ : state) live();
  if (completed != state.iterations()) state.SkipWithError("A tween did not complete");
}
BENCHMARK(TweenCreate);

}  // namespace
