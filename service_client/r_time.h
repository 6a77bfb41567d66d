#pragma once

#include <atomic>

#include "platform/base/date_time.h"
#include "platform/net/http_message.h"

namespace CVA::Utils {

/// The service's clock: the device's, plus the lead that the latest answer showed. Any thread.
class RTime {
 public:
  static platform::DateTime Now() { return UtcNow().ToLocalTime(); }
  static platform::DateTime UtcNow();

  /// `value` is a local time unless its kind is UTC.
  static void SetServerTime(platform::DateTime value);
  /// From the "Date" header; a missing or unreadable one changes nothing.
  static void SetServerTime(const platform::HttpResponse& response);

 private:
  static inline std::atomic<platform::TimeSpan> lastResponseServerTimeSpan_{};
};

}  // namespace CVA::Utils
