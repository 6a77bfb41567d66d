#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/base/clock.h"
#include "platform/base/event.h"

namespace ZAvedureve {

/// A watchdog that notices when the frame loop has stopped calling Update. Its thread ends at the
/// first time-out, or with the watchdog.
class UpdateCheckThread {
 public:
  /// It looks at `clock`, which must outlive it, once in every `checkPeriod` of real time.
  explicit UpdateCheckThread(const platform::Clock& clock = platform::Clock::System(),
                             platform::Duration checkPeriod = std::chrono::seconds(1))
      : clock_(clock), checkPeriod_(checkPeriod) {}
  /// Also from a handler of onTimeout, which may therefore exit the process.
  ~UpdateCheckThread();

  /// The process's watchdog, started on first use.
  static UpdateCheckThread& Instance();

  /// Counts as an Update; only the first call starts the thread.
  void Start();
  void Update() { lastUpdate_ = clock_.Now(); }

  int timeoutMs() const { return timeoutMs_; }
  void SetTimeoutMs(int milliseconds) { timeoutMs_ = milliseconds; }

  /// Raised once, on the watchdog's thread.
  platform::Event<> onTimeout;

 private:
  void Watch(const std::stop_token& stop);

  const platform::Clock& clock_;
  const platform::Duration checkPeriod_;
  std::atomic<int> timeoutMs_ = 10'000;
  std::atomic<platform::Duration> lastUpdate_;
  /// Last, so that it has ended before the rest goes.
  std::jthread thread_;
};

}  // namespace ZAvedureve
