#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace tests {

/// Puts the process in a time zone, written as the TZ variable takes it, for the scope's life, then
/// back in the one that it was in.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    if (const char* current = std::getenv("TZ")) previous_ = current;
    setenv("TZ", zone, 1);
    tzset();
  }

  ~TimeZoneScope() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  TimeZoneScope(const TimeZoneScope&) = delete;
  TimeZoneScope& operator=(const TimeZoneScope&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace tests
