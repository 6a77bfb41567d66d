#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/executor.h"

namespace platform {

/// Runs work on background threads, which it starts as they are needed. Delays are real time.
class ThreadPool final : public Executor {
 public:
  explicit ThreadPool(std::size_t mostThreads) : mostThreads_(mostThreads) {}
  ~ThreadPool() override { Close(); }

  /// The process's pool. It is closed when the process exits.
  static ThreadPool& Shared();

  void Post(Work work, Duration delay = {}) override;

  /// Blocks until no work is running or waiting. Not from one of the pool's threads.
  void WaitUntilIdle();

  /// Lets running work finish, ends the threads, and drops all other work from then on. Not from
  /// one of the pool's threads.
  void Close();

 private:
  using Schedule = std::multimap<std::chrono::steady_clock::time_point, Work>;

  void Serve();

  const std::size_t mostThreads_;
  std::mutex mutex_;
  std::condition_variable workChanged_, workEnded_;
  Schedule waiting_;
  std::vector<std::thread> threads_;
  std::size_t running_ = 0;
  bool closed_ = false;
};

}  // namespace platform
