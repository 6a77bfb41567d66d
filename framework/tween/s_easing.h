#pragma once

#include <array>
#include <cstdint>

#include "platform/base/enum_names.h"

namespace ZAvedureve {

using platform::ConsecutiveNames;

/// `animationCurve` stands for a tween's own curve, and is linear without one.
enum class SEasingType : std::int32_t {
  // clang-format off
  linear, animationCurve,
  easeX2In, easeX2Out, easeX2InOut,
  easeX3In, easeX3Out, easeX3InOut,
  easeX4In, easeX4Out, easeX4InOut,
  easeX5In, easeX5Out, easeX5InOut,
  easeSineIn, easeSineOut, easeSineInOut,
  easeExpoIn, easeExpoOut, easeExpoInOut,
  easeCircIn, easeCircOut, easeCircInOut,
  easeBounceIn, easeBounceOut, easeBounceInOut,
  easeBackIn, easeBackOut, easeBackInOut,
  easeElasticIn, easeElasticOut, easeElasticInOut,
  easeSpring,
  // clang-format on
};

constexpr auto NamesOf(SEasingType) {
  return ConsecutiveNames(
      "linear", "animationCurve", "easeX2In", "easeX2Out", "easeX2InOut", "easeX3In", "easeX3Out",
      "easeX3InOut", "easeX4In", "easeX4Out", "easeX4InOut", "easeX5In", "easeX5Out", "easeX5InOut",
      "easeSineIn", "easeSineOut", "easeSineInOut", "easeExpoIn", "easeExpoOut", "easeExpoInOut",
      "easeCircIn", "easeCircOut", "easeCircInOut", "easeBounceIn", "easeBounceOut",
      "easeBounceInOut", "easeBackIn", "easeBackOut", "easeBackInOut", "easeElasticIn",
      "easeElasticOut", "easeElasticInOut", "easeSpring");
}

/// The easing curves, which map progress from 0 to 1 onto an eased value. The exponential ones miss
/// their ends by up to 2^-10, and only the spring limits its input. Any thread.
class SEasing {
 public:
  using Function = float (*)(float);

  static float Easing(SEasingType type, float ratio) { return GetFunc(type)(ratio); }

  /// Linear for a number that is no kind.
  static Function GetFunc(SEasingType type) {
    const auto index = static_cast<std::uint32_t>(type);
    return kCurves[index < kCurves.size() ? index : 0];
  }

 private:
  static const std::array<Function, NamesOf(SEasingType()).size()> kCurves;
};

}  // namespace ZAvedureve
