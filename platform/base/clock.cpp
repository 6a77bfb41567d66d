/*
 * Supplies the system clock: one stateless object, built on first use, that reads
 * std::chrono::steady_clock.
 */
#include "platform/base/clock.h"

namespace platform {

const Clock& Clock::System() {
  struct SteadyClock final : Clock {
    Duration Now() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
  };
  static const SteadyClock kClock;
  return kClock;
}

}  // namespace platform
