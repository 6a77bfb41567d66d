#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "framework/core/s_log.h"

namespace tests {

/// Keeps the default logger's lines of every level as "tag: message", from any thread.
class LogCapture {
 public:
  ~LogCapture() { ZAvedureve::SLogger::logType = level_; }

  /// The lines since the last call.
  std::vector<std::string> Take() {
    const std::lock_guard lock(mutex_);
    return std::exchange(lines_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> lines_;
  ZAvedureve::SLogType level_ =
      ZAvedureve::SLogger::logType.exchange(ZAvedureve::SLogType::Development);
  platform::ScopedSubscription subscription_ = ZAvedureve::SLog::Default().onLogging.Subscribe(
      [this](auto, std::string_view tag, const auto& message) {
        const std::lock_guard lock(mutex_);
        lines_.push_back(platform::Format("{0}: {1}", tag, message));
      });
};

}  // namespace tests
