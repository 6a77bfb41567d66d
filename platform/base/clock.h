#pragma once

#include <atomic>
#include <chrono>

namespace platform {

using Duration = std::chrono::nanoseconds;

/// Wall-clock time that never runs backwards, from an arbitrary origin. Any thread.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Duration Now() const = 0;

  static const Clock& System();
};

/// A clock that stands still until it is advanced.
class ManualClock final : public Clock {
 public:
  Duration Now() const override { return Duration(now_); }
  void Advance(Duration span) { now_ += span.count(); }

 private:
  std::atomic<Duration::rep> now_ = 0;
};

}  // namespace platform
