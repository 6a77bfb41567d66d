#pragma once

#include <vector>

namespace platform {

struct KeyFrame {
  float time = 0;
  float value = 0;
  /// The curve's slopes as it arrives and as it leaves. An infinite one makes a step.
  float inSlope = 0;
  float outSlope = 0;

  bool operator==(const KeyFrame&) const = default;
};

/// A cubic curve through key frames, level before the first and after the last.
struct Curve {
  /// In order of time.
  std::vector<KeyFrame> keys;

  static Curve Linear(float startTime, float startValue, float endTime, float endValue);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  bool operator==(const Curve&) const = default;
};

}  // namespace platform
