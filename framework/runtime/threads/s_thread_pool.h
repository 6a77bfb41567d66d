#pragma once

#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <queue>
#include <stack>
#include <vector>

namespace ZAvedureve::ThreadPool {

/// Runs work on threads of its own, which it makes on demand and keeps. An error out of a work item
/// goes to the console, and the worker goes on. Any thread.
class SThreadPool {
 public:
  using Method = std::function<void(const std::any& parameter)>;

  /// While this is set, every pool calls its work at once, on the calling thread.
  static inline std::atomic<bool> UseSingleThread = false;

  SThreadPool();
  /// Waits for the work that workers have been given, and drops what is queued. Not from a worker.
  ~SThreadPool();

  /// False when no worker was to be had, and the work was queued. An empty method raises
  /// ArgumentError.
  bool EnqueueWorker(Method method, std::any parameter = {});

  /// Kept for callers; the pool does not use it.
  int MinThreads() const { return minThreads_; }
  void SetMinThreads(int count) { minThreads_ = count; }

  /// A worker is made while there are at most this many, so there can be one more.
  int MaxThreads() const { return maxThreads_; }
  void SetMaxThreads(int count) { maxThreads_ = count; }

  /// Whether MaxThreads is ignored.
  bool IsAutoIncrease() const { return isAutoIncrease_; }
  void SetIsAutoIncrease(bool value) { isAutoIncrease_ = value; }

 private:
  struct WorkData {
    Method method;
    std::any parameter;
  };
  struct Worker;

  void AddWorker(WorkData data);
  void Serve(Worker& worker);

  std::atomic<int> minThreads_ = 50, maxThreads_ = 100;
  std::atomic<bool> isAutoIncrease_ = false;

  /// Guards what follows, and each worker's work.
  std::mutex mutex_;
  std::queue<WorkData> waitWorkData_;
  std::vector<std::unique_ptr<Worker>> workingWorkers_;
  /// The worker that fell idle last is used first.
  std::stack<Worker*> sleepWorkers_;
  bool isStopping_ = false;
};

}  // namespace ZAvedureve::ThreadPool
