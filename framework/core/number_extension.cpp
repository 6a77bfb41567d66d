/*
 * Adds up numbers and formats countdown times, without keeping any state.
 */
#include "framework/core/number_extension.h"

#include <cmath>
#include <numeric>

#include "platform/base/format.h"

namespace ZAvedureve::NumberExtension {

using platform::Format;
using platform::ToText;
using platform::Truncate;

int Sum(std::span<const int> values) {
  // Unsigned addition wraps where signed overflow would be undefined: the largest int plus 1 gives
  // the smallest.
  std::uint32_t sum = 0;
  for (const int value : values) sum += static_cast<std::uint32_t>(value);
  return static_cast<int>(sum);
}

float Sum(std::span<const float> values) {
  return std::accumulate(values.begin(), values.end(), 0.0f);
}

std::string ToRemainTime_MM_SS(float time) {
  const int seconds = Truncate(time);
  // Minutes do not roll over into hours: 3725 seconds give "62:05".
  return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

std::string ToRemainTime_Discarding_MM_SS_F(float time) {
  // Both limits are exclusive: 60 itself is still shown as seconds, and 10 itself with a decimal.
  return time > 60 ? ToRemainTime_MM_SS(time) : ToText(time, time > 10 ? "" : "f1");
}

bool EqualsEpsilon(float a, float b) {
  return std::abs(a - b) < std::numeric_limits<float>::denorm_min();
}

}  // namespace ZAvedureve::NumberExtension
