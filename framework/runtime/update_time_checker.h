#pragma once

#include "platform/scene/time.h"

namespace ZAvedureve {

/// Lets something happen at most once in an interval of scaled time. Frame thread only.
class UpdateTimeChecker {
 public:
  /// The first interval counts from time 0, or with `applyCurrentTime` from now.
  explicit UpdateTimeChecker(float intervalDuration, bool applyCurrentTime = false)
      : intervalDuration(intervalDuration),
        lastPassTime(applyCurrentTime ? platform::Time::Now() : 0) {}

  /// Whether more than the interval has passed; if so, the next one begins.
  bool Can() {
    const bool isDue = intervalDuration < platform::Time::Now() - lastPassTime;
    if (isDue) ApplyNow();
    return isDue;
  }

  /// Makes Can true as soon as time has advanced.
  void DoNextFrame() { lastPassTime = double{platform::Time::Now()} - intervalDuration; }
  /// Begins the interval anew.
  void ApplyNow() { lastPassTime = platform::Time::Now(); }
  /// Makes Can true at any time after 0.
  void ForceOn() { lastPassTime = -intervalDuration; }

  /// In seconds.
  float intervalDuration;
  /// As a float, its rounding would let Can pass in the very frame of DoNextFrame.
  double lastPassTime;
};

}  // namespace ZAvedureve
