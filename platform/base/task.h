#pragma once

#include <atomic>
#include <coroutine>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/executor.h"

namespace platform {

/// The end of a task whose work was dropped, as happens when the engine shuts down.
struct TaskAbandonedError : Error {
  using Error::Error;
};

template <class T = void>
class Task;

namespace detail {

class TaskState {
 public:
  /// Logs an error that nobody has asked for.
  ~TaskState();

  bool IsCompleted() const { return completed_; }
  void ThrowUnlessSucceeded();

  /// Has `waiter` resumed by the calling thread's executor; false when there is no need to wait.
  bool AddWaiter(std::coroutine_handle<> waiter);
  void Complete(std::exception_ptr error);
  void AbandonUnlessCompleted();

 private:
  struct Waiter {
    std::coroutine_handle<> coroutine;
    std::shared_ptr<Executor> executor;
  };

  std::mutex mutex_;
  std::vector<Waiter> waiters_;
  std::exception_ptr error_;
  std::atomic<bool> completed_ = false, errorSeen_ = false;
};

template <class T>
struct TaskResult : TaskState {
  std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct TaskReturn {
  void return_value(T value) { state->value.emplace(std::move(value)); }
  std::shared_ptr<TaskResult<T>> state = std::make_shared<TaskResult<T>>();
};

template <>
struct TaskReturn<void> {
  void return_void() {}
  std::shared_ptr<TaskResult<void>> state = std::make_shared<TaskResult<void>>();
};

/// Work that resumes a coroutine, and destroys it if the work is dropped without having run.
Executor::Work Resumption(std::coroutine_handle<> coroutine);

}  // namespace detail

/// An asynchronous result. A coroutine that returns one starts at once and runs on whether or not
/// the task is kept. After each wait it resumes on the frame thread if it was there before, else on
/// a pool thread. Copies share the result; any thread may test or await them.
template <class T>
class Task {
 public:
  struct promise_type : detail::TaskReturn<T> {
    /// Frees the coroutine before its waiters run, so that they find its arguments released.
    struct Finish : std::suspend_always {
      void await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        const auto state = std::move(self.promise().state);
        auto error = std::move(self.promise().error);
        self.destroy();
        state->Complete(std::move(error));
      }
    };

    promise_type() = default;
    ~promise_type() {
      if (this->state) this->state->AbandonUnlessCompleted();
    }
    Task get_return_object() { return Task(this->state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::exception_ptr error;
  };

  bool IsCompleted() const { return state_->IsCompleted(); }

  /// The value, or the task's error raised again; InvalidOperationError while it still runs. A
  /// value that cannot be copied is moved out, so it can be had only once.
  T Result() const {
    state_->ThrowUnlessSucceeded();
    if constexpr (std::is_copy_constructible_v<T>) {
      return *state_->value;
    } else if constexpr (!std::is_void_v<T>) {
      return std::move(*state_->value);
    }
  }

  bool await_ready() const { return IsCompleted(); }
  bool await_suspend(std::coroutine_handle<> waiter) const {
    // Another thread may resume the waiter, and end this task's life, before AddWaiter returns.
    return std::shared_ptr(state_)->AddWaiter(waiter);
  }
  T await_resume() const { return Result(); }

 private:
  template <class>
  friend class TaskSource;

  explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::TaskResult<T>> state_;
};

/// Completes a task from a callback, once, on any thread. Destroying it first abandons the task.
template <class T = void>
class TaskSource {
 public:
  TaskSource() = default;
  TaskSource(TaskSource&&) noexcept = default;
  ~TaskSource() {
    if (state_) state_->AbandonUnlessCompleted();
  }

  Task<T> GetTask() const { return Task<T>(state_); }

  template <class... Value>
  void SetResult(Value&&... value) {
    state_->value.emplace(std::forward<Value>(value)...);
    std::shared_ptr(state_)->Complete(nullptr);
  }

 private:
  std::shared_ptr<detail::TaskResult<T>> state_ = std::make_shared<detail::TaskResult<T>>();
};

/// `co_await Delay(50ms)` waits for wall-clock time; on the frame thread at least until the queue
/// next runs, and by the engine's clock.
class Delay : public std::suspend_always {
 public:
  explicit Delay(Duration span) : span_(span) {}
  void await_suspend(std::coroutine_handle<> waiter) const;

 private:
  Duration span_;
};

/// `co_await MoveToPool()` goes on, and stays, on pool threads.
struct MoveToPool : std::suspend_always {
  void await_suspend(std::coroutine_handle<> waiter) const;
};

}  // namespace platform
