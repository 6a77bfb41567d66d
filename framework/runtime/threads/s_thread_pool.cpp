#include "framework/runtime/threads/s_thread_pool.h"

#include <condition_variable>
#include <optional>
#include <thread>

#include "framework/runtime/threads/thread_name.h"
#include "platform/base/console.h"
#include "platform/base/format.h"

namespace ZAvedureve::ThreadPool {

using platform::ArgumentError;
using platform::Format;
using platform::RunGuarded;

struct SThreadPool::Worker {
  static inline std::atomic<int> lastId = 1;

  const int id = ++lastId;
  /// What it is to run next.
  std::optional<WorkData> data;
  std::condition_variable wakeUp;
  std::thread thread;
};

SThreadPool::SThreadPool() = default;

SThreadPool::~SThreadPool() {
  {
    const std::lock_guard lock(mutex_);
    isStopping_ = true;
  }
  for (const auto& worker : workingWorkers_) {
    worker->wakeUp.notify_one();
    worker->thread.join();
  }
}

bool SThreadPool::EnqueueWorker(Method method, std::any parameter) {
  if (!method) throw ArgumentError("A work item needs a method");
  if (UseSingleThread) {
    method(parameter);
    return true;
  }

  WorkData data{std::move(method), std::move(parameter)};
  const std::lock_guard lock(mutex_);
  const bool mayGrow = isAutoIncrease_ || std::ssize(workingWorkers_) <= maxThreads_;
  if (isStopping_ || (sleepWorkers_.empty() && !mayGrow)) {
    waitWorkData_.push(std::move(data));
    return false;
  }

  if (sleepWorkers_.empty()) {
    AddWorker(std::move(data));
  } else {
    sleepWorkers_.top()->data = std::move(data);
    sleepWorkers_.top()->wakeUp.notify_one();
    sleepWorkers_.pop();
  }
  return true;
}

void SThreadPool::AddWorker(WorkData data) {
  auto worker = std::make_unique<Worker>();
  worker->data = std::move(data);
  worker->thread = std::thread(&SThreadPool::Serve, this, std::ref(*worker));
  workingWorkers_.push_back(std::move(worker));
}

void SThreadPool::Serve(Worker& worker) {
  NameCurrentThread(Format("SThread-Worker-{0}", worker.id));
  std::unique_lock lock(mutex_);
  while (worker.data) {
    std::optional<WorkData> data = std::exchange(worker.data, std::nullopt);
    lock.unlock();
    RunGuarded([&data] { data->method(data->parameter); });
    data.reset();  // Outside the lock: a destructor may enqueue more.
    lock.lock();

    if (isStopping_) return;
    if (waitWorkData_.empty()) {
      sleepWorkers_.push(&worker);
      worker.wakeUp.wait(lock, [&] { return worker.data || isStopping_; });
    } else {
      worker.data = std::move(waitWorkData_.front());
      waitWorkData_.pop();
    }
  }
}

}  // namespace ZAvedureve::ThreadPool
