#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace bench {

/// Made just before a benchmark's loop, it reports the calling thread's allocations per iteration
/// as the counter "allocs".
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  ~AllocationCounter();

 private:
  benchmark::State& state_;
  std::uint64_t before_;
};

}  // namespace bench
