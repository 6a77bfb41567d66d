#include "allocation_counter.h"
#include "framework/components/pools/scene_object_key_pool.h"
#include "framework/components/trackers/facing_trackers.h"
#include "framework/components/trackers/following_trackers.h"

namespace {

using platform::Camera;
using platform::Engine;
using platform::ManualClock;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

using namespace ZAvedureve;

/// A frame in which the camera has moved, and 1,000 trackers follow or face it.
template <class Tracker>
void TrackerFrame(benchmark::State& state) {
  ManualClock clock;
  Engine engine({}, clock);
  const Ref<SceneObject> eye = SceneObject::Create();
  eye->tag = "main";
  eye->AddComponent<Camera>();
  for (int index = 0; index < 1'000; ++index) {
    const Ref<Tracker> tracker = SceneObject::Create()->AddComponent<Tracker>();
    if constexpr (requires { tracker->_target = eye->GetTransform(); }) {
      tracker->_target = eye->GetTransform();
    }
  }
  const auto runFrame = [&] {
    eye->GetTransform()->RotateAround({0, 0, 5}, Vector3::Up(), 1);
    clock.Advance(std::chrono::milliseconds(20));
    engine.RunFrame();
  };
  for (int warmUp = 0; warmUp < 3; ++warmUp) runFrame();

  const bench::AllocationCounter counter(state);
  for (auto _ : state) runFrame();
}
BENCHMARK(TrackerFrame<PositionTracker>);
BENCHMARK(TrackerFrame<TransformTracker>);
BENCHMARK(TrackerFrame<Billboard>);

void KeyedPoolTakeAndRelease(benchmark::State& state) {
  ManualClock clock;
  Engine engine({}, clock);
  const Ref<SceneObjectKey> coin = SceneObject::Create()->AddComponent<SceneObjectKey>();
  const Ref<Transform> table = SceneObject::Create()->GetTransform();
  const Ref<SceneObjectKeyPool> pool = SceneObject::Create()->AddComponent<SceneObjectKeyPool>();
  coin->key = "coin";
  coin->GetSceneObject()->SetActive(false);
  pool->templates.push_back({.template_ = coin, .increaseCount = 16});
  const auto take = [&] { return pool->Take(pool->FindIndex("coin"), table); };
  for (int warmUp = 0; warmUp < 100; ++warmUp) {
    const Ref<SceneObjectKey> taken = take();
    clock.Advance(std::chrono::milliseconds(20));
    engine.RunFrame();
    taken->Release();
  }

  const bench::AllocationCounter counter(state);
  for (auto _ : state) take()->Release();
}
BENCHMARK(KeyedPoolTakeAndRelease);

}  // namespace
