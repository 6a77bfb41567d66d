#pragma once

#include <functional>
#include <memory>

#include "platform/base/clock.h"

namespace platform {

/// A place where work runs: the frame thread or the thread pool.
class Executor {
 public:
  using Work = std::function<void()>;

  virtual ~Executor() = default;

  /// Runs `work` once `delay` has passed, and logs an error out of it. An executor that has been
  /// closed drops the work instead. Any thread.
  virtual void Post(Work work, Duration delay = {}) = 0;

  /// Where work that the calling thread starts goes on: on the frame thread the frame queue, on
  /// every other the shared pool.
  static std::shared_ptr<Executor> Current();

 protected:
  /// Makes `executor`, or the shared pool for null, the calling thread's current one.
  static void SetCurrent(std::shared_ptr<Executor> executor);
};

}  // namespace platform
