#include "allocation_counter.h"
#include "platform/scene/engine.h"
#include "platform/scene/script_component.h"

namespace {

using namespace platform;

class Idle final : public ScriptComponent {};

void IdleFrame(benchmark::State& state) {
  ManualClock clock;
  Engine engine({}, clock);
  for (int index = 0; index < state.range(); ++index) SceneObject::Create()->AddComponent<Idle>();
  const auto runFrame = [&] {
    clock.Advance(std::chrono::milliseconds(20));
    engine.RunFrame();
  };
  runFrame();

  const bench::AllocationCounter counter(state);
  for (auto _ : state) runFrame();
}
BENCHMARK(IdleFrame)->Arg(10'000);

}  // namespace
