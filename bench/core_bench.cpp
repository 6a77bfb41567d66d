#include <vector>

#include "allocation_counter.h"
#include "framework/core/collection_pool.h"
#include "framework/core/object_linked_list.h"
#include "framework/core/object_pool.h"
#include "framework/core/s_log.h"
#include "framework/core/waits.h"

using platform::Fiber;

namespace {

using namespace ZAvedureve;

struct Node : IObjectLinkedListNode<Node> {
  int value = 1;
};

/// Measures `step` once a first run has warmed it.
void Warm(benchmark::State& state, auto step) {
  step();
  const bench::AllocationCounter counter(state);
  for (auto _ : state) step();
}

void PooledList(benchmark::State& state) {
  Warm(state, [] {
    PList<int> list = ListPool<int>::Take();
    list.assign(16, 1);
    benchmark::DoNotOptimize(list.data());
  });
}
BENCHMARK(PooledList);

void PooledObject(benchmark::State& state) {
  ObjectPool<Node> pool;
  Warm(state, [&] { pool.Release(pool.Take()); });
}
BENCHMARK(PooledObject);

void CachedWait(benchmark::State& state) {
  Fiber fiber = []() -> Fiber {
    for (;;) co_yield Waits::Wait(0.5f);
  }();
  Warm(state, [&] { benchmark::DoNotOptimize(fiber.Step()); });
}
BENCHMARK(CachedWait);

void FilteredLoggerLine(benchmark::State& state) {
  SLogger logger("A tag that is too long for a small string");
  Warm(state, [&] {
    logger.DebugFormat("{0} of {1} are done, which takes a while to say", 1, 2.5);
    SLog::Debug("Tag", "A message that is too long for a small string");
  });
}
BENCHMARK(FilteredLoggerLine);

void LinkedListWalk(benchmark::State& state) {
  std::vector<Node> nodes(state.range());
  ObjectLinkedList<Node> list;
  for (Node& node : nodes) list.Add(node);
  Warm(state, [&] {
    for (Node& node : list) benchmark::DoNotOptimize(node.value);
  });
}
BENCHMARK(LinkedListWalk)->Arg(10'000);

}  // namespace
