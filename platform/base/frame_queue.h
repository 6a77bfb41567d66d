#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "platform/base/executor.h"

namespace platform {

/// The frame thread's executor: it holds work until that thread asks for it, once a frame.
class FrameQueue final : public Executor {
 public:
  /// Makes a queue and the calling thread its thread, until Close. The clock must last as long.
  static std::shared_ptr<FrameQueue> Open(const Clock& clock);

  void Post(Work work, Duration delay = {}) override;

  /// Runs what is due, earliest first. Work posted meanwhile waits for the next call.
  void RunDue();

  /// Drops the waiting work and all that is posted from now on. On the queue's thread.
  void Close();

  explicit FrameQueue(const Clock& clock) : clock_(&clock) {}

 private:
  using Schedule = std::multimap<Duration, Work>;

  std::mutex mutex_;
  const Clock* clock_;  // Null once closed.
  Schedule waiting_;
};

}  // namespace platform
