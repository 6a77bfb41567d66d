/*
 * Finds the two keys around a time and blends their values and slopes as a cubic Hermite curve.
 */
#include "platform/math/curve.h"

#include <algorithm>
#include <cmath>

namespace platform {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  const float slope = (endValue - startValue) / (endTime - startTime);
  return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so the span below is above zero, and of several keys at one time the last
  // counts.
  const auto next = std::ranges::find_if(keys, [time](const auto& key) { return key.time > time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const KeyFrame& last = next[-1];
  // An infinite slope would turn the sum below into infinity or NaN.
  if (std::isinf(last.outSlope) || std::isinf(next->inSlope)) return last.value;
  const float span = next->time - last.time;
  const float done = (time - last.time) / span, left = 1 - done;
  return left * left * ((1 + 2 * done) * last.value + done * span * last.outSlope) +
         done * done * ((1 + 2 * left) * next->value - left * span * next->inSlope);
}

}  // namespace platform
