#include "platform/base/task.h"

#include "platform/base/console.h"
#include "platform/base/thread_pool.h"

namespace platform {
namespace detail {

TaskState::~TaskState() {
  if (error_ && !errorSeen_) Console::Exception(error_);
}

void TaskState::ThrowUnlessSucceeded() {
  if (!completed_) throw InvalidOperationError("The task has not finished");
  if (!error_) return;
  errorSeen_ = true;
  std::rethrow_exception(error_);
}

bool TaskState::AddWaiter(std::coroutine_handle<> waiter) {
  const std::lock_guard lock(mutex_);
  if (completed_) return false;
  waiters_.push_back({waiter, Executor::Current()});
  return true;
}

void TaskState::Complete(std::exception_ptr error) {
  std::vector<Waiter> waiters;
  {
    const std::lock_guard lock(mutex_);
    if (completed_) throw InvalidOperationError("The task has already finished");
    error_ = std::move(error);
    completed_ = true;
    waiters.swap(waiters_);
  }
  for (const auto& [coroutine, executor] : waiters) {
    // On the frame thread a chain of awaits unwinds within one frame. A waiter that belongs to the
    // pool is always posted: the completing thread may be one that must not be held up.
    if (executor == Executor::Current() && executor.get() != &ThreadPool::Shared()) {
      coroutine.resume();
    } else {
      executor->Post(Resumption(coroutine));
    }
  }
}

void TaskState::AbandonUnlessCompleted() {
  if (completed_) return;
  errorSeen_ = true;
  Complete(std::make_exception_ptr(TaskAbandonedError("The task was abandoned")));
}

Executor::Work Resumption(std::coroutine_handle<> coroutine) {
  struct Suspended {
    explicit Suspended(std::coroutine_handle<> handle) : handle(handle) {}
    ~Suspended() {
      if (handle) handle.destroy();
    }
    std::coroutine_handle<> handle;
  };
  return [suspended = std::make_shared<Suspended>(coroutine)] {
    std::exchange(suspended->handle, nullptr).resume();
  };
}

}  // namespace detail

void Delay::await_suspend(std::coroutine_handle<> waiter) const {
  Executor::Current()->Post(detail::Resumption(waiter), span_);
}

void MoveToPool::await_suspend(std::coroutine_handle<> waiter) const {
  ThreadPool::Shared().Post(detail::Resumption(waiter));
}

}  // namespace platform
