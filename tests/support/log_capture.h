#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/s_log.h"

namespace tests {

/// Sets the log's filter for its own lifetime, and keeps the default logger's lines from any thread
/// as "Level|tag|message".
class LogCapture {
 public:
  explicit LogCapture(ZAvedureve::SLogType filter = ZAvedureve::SLogType::Info)
      : before_(ZAvedureve::SLogger::logType.exchange(filter)) {
    subscription_ = ZAvedureve::SLog::Default().onLogging.Subscribe(
        [this](auto level, auto tag, const auto& message) {
          const std::lock_guard lock(mutex_);
          lines_.push_back(platform::Format("{0}|{1}|{2}", level, tag, message));
        });
  }
  ~LogCapture() { ZAvedureve::SLogger::logType = before_; }

  /// The lines since the last call.
  std::vector<std::string> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  ZAvedureve::SLogType before_;
  std::mutex mutex_;
  std::vector<std::string> lines_;
  platform::ScopedSubscription subscription_;
};

}  // namespace tests
