#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/fiber.h"
#include "platform/base/service.h"

namespace platform {

/// A started fiber and what it waits for.
struct FiberRun {
  explicit FiberRun(Fiber routine) : fiber(std::move(routine)) {}

  /// Destroys the routine now, or as soon as its own code has left it.
  void Stop();

  Fiber fiber;
  Wait wait;
  std::uint64_t waitingSinceFrame = 0;
  double waitingSinceTime = 0;
  bool stopped = false, executing = false;
};

/// Inside the engine: resumes fibers, in the order in which they were started.
class FiberScheduler {
 public:
  enum class Moment { PhysicsStep, Frame, EndOfFrame };

  void Start(const std::shared_ptr<FiberRun>& run);
  void Resume(Moment moment);

 private:
  std::vector<std::shared_ptr<FiberRun>> runs_;
  ServiceScope<FiberScheduler> scope_{*this};
};

}  // namespace platform
