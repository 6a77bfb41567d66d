#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <variant>

namespace platform {

struct NextFrame {
  bool operator==(const NextFrame&) const = default;
};

/// Ends in the first frame in which so much scaled time has passed, the next one at the earliest.
struct TimedWait {
  float seconds = 0;
  bool operator==(const TimedWait&) const = default;
};

/// Ends after the frame has been drawn.
struct EndOfFrameWait {
  bool operator==(const EndOfFrameWait&) const = default;
};

/// Ends after the next physics step.
struct PhysicsStepWait {
  bool operator==(const PhysicsStepWait&) const = default;
};

/// A wait that is polled once a frame, from the next frame on.
class CustomWait {
 public:
  virtual ~CustomWait() = default;
  virtual bool KeepWaiting() = 0;
};

using Wait = std::variant<NextFrame, TimedWait, EndOfFrameWait, PhysicsStepWait, CustomWait*>;

/// A frame routine: a coroutine that yields waits and other fibers. It does nothing until a
/// component starts it. A yielded fiber runs at once, its parent goes on as soon as it ends, and an
/// error out of it ends the parent too. Stopping a fiber destroys its local variables.
class [[nodiscard]] Fiber {
 public:
  struct promise_type;

  /// No routine.
  Fiber() = default;
  Fiber(Fiber&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}
  Fiber& operator=(Fiber other) noexcept {
    std::swap(coroutine_, other.coroutine_);
    return *this;
  }
  ~Fiber();

  explicit operator bool() const { return static_cast<bool>(coroutine_); }

  /// Runs to the next wait and returns it, or null when the routine has ended. Once the routine's
  /// own code has set `stopped`, no other routine of the chain is entered or resumed.
  const Wait* Step(const bool& stopped = false);

 private:
  std::coroutine_handle<promise_type> coroutine_;
};

struct Fiber::promise_type {
  promise_type() = default;
  Fiber get_return_object();
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always yield_value(Wait next) {
    wait = next;
    return {};
  }
  std::suspend_always yield_value(CustomWait& next) { return yield_value(Wait(&next)); }
  /// A temporary lives in the coroutine until the `co_yield` is over.
  std::suspend_always yield_value(CustomWait&& next) { return yield_value(Wait(&next)); }
  std::suspend_always yield_value(Fiber next) {
    wait = NextFrame();
    child = std::move(next);
    return {};
  }
  void await_transform() = delete;

  Wait wait;
  Fiber child;
  std::exception_ptr error;
};

}  // namespace platform
