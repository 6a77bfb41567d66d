/*
 * Names the kinds of easing and finds the curve for each. A kind's number is its index into both
 * the list of names and the table of curves, so the three must keep the same order. A kind known
 * only at run time goes through the table to a function pointer; one known when compiling picks
 * its entry then. Both ways use the same curves, which hold no state.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "platform/base/enum_names.h"
#include "platform/math/scalar.h"

namespace ZAvedureve {

/// `animationCurve` stands for a tween's own curve, and is linear without one.
enum class SEasingType : std::int32_t {
  // clang-format off
  linear, animationCurve,
  // The numbers follow from the order here: easeX2In is 2 and easeSineOut is 15, the place of
  // easeOutSine in the table. A kind put in the middle shifts those after it, along with any
  // number stored elsewhere.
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

// The count of these names sets the size of the table of curves. A new kind needs its name here
// and its curve there, both at its own place; with a name but no curve, the table would end in a
// null pointer.
constexpr auto NamesOf(SEasingType) {
  return platform::ConsecutiveNames(
      "linear", "animationCurve", "easeX2In", "easeX2Out", "easeX2InOut", "easeX3In", "easeX3Out",
      "easeX3InOut", "easeX4In", "easeX4Out", "easeX4InOut", "easeX5In", "easeX5Out", "easeX5InOut",
      "easeSineIn", "easeSineOut", "easeSineInOut", "easeExpoIn", "easeExpoOut", "easeExpoInOut",
      "easeCircIn", "easeCircOut", "easeCircInOut", "easeBounceIn", "easeBounceOut",
      "easeBounceInOut", "easeBackIn", "easeBackOut", "easeBackInOut", "easeElasticIn",
      "easeElasticOut", "easeElasticInOut", "easeSpring");
}

/// The curves themselves lie in the header, so that code made for one kind has its curve inlined.
namespace curves {

using Curve = float (*)(float);

inline float linear(float t) { return t; }

inline float easeInX2(float t) { return t * t; }
inline float easeOutX2(float t) { return -(t - 2) * t; }
inline float easeInOutX2(float t) {
  const float d = 2 * t;
  return d < 1 ? 0.5f * d * d : -0.5f * ((d - 1) * (d - 3) - 1);
}

template <int Degree>
float EaseInPower(float t) {
  // Starts at t, so Degree - 1 multiplications remain: for Degree 3 and t = 0.5 the value goes
  // from 0.5 to 0.25 to 0.125.
  float value = t;
  for (int i = 1; i < Degree; ++i) value *= t;
  return value;
}

template <int Degree>
float EaseOutPower(float t) {
  // The In curve turned by half a turn, fast at first and slow at the end: Degree 3 gives 1 -
  // 0.125 = 0.875 at t = 0.5.
  return 1 - EaseInPower<Degree>(1 - t);
}

template <int Degree>
float EaseInOutPower(float t) {
  const float d = 2 * t;
  // The second half measures back from the end. For Degree 3 and t = 0.75, d is 1.5, and 0.5 * (2
  // - 0.5^3) = 0.9375.
  return 0.5f * (d < 1 ? EaseInPower<Degree>(d) : 2 - EaseInPower<Degree>(2 - d));
}

constexpr Curve easeInCubic = EaseInPower<3>, easeOutCubic = EaseOutPower<3>,
                easeInOutCubic = EaseInOutPower<3>;
constexpr Curve easeInQuart = EaseInPower<4>, easeOutQuart = EaseOutPower<4>,
                easeInOutQuart = EaseInOutPower<4>;
constexpr Curve easeInQuint = EaseInPower<5>, easeOutQuint = EaseOutPower<5>,
                easeInOutQuint = EaseInOutPower<5>;

inline float easeInSine(float t) { return 1 - std::cos(t * (platform::kPi / 2)); }
inline float easeOutSine(float t) { return std::sin(t * (platform::kPi / 2)); }
inline float easeInOutSine(float t) { return -0.5f * (std::cos(platform::kPi * t) - 1); }

inline float easeInExpo(float t) { return std::exp2(10 * (t - 1)); }
// Exact at 0, but 1 - 2^-10 at t = 1, so a value driven to the end by this curve stops just short
// of it.
inline float easeOutExpo(float t) { return 1 - std::exp2(-10 * t); }
inline float easeInOutExpo(float t) {
  const float a = 2 * t - 1;
  return 0.5f * (a < 0 ? std::exp2(10 * a) : 2 - std::exp2(-10 * a));
}

inline float Arc(float x) { return std::sqrt(1 - x * x); }
inline float easeInCirc(float t) { return 1 - Arc(t); }
inline float easeOutCirc(float t) { return Arc(t - 1); }
inline float easeInOutCirc(float t) {
  const float d = 2 * t;
  // d - 2 runs from -1 to 0 in the second half, within what Arc can take. For t = 0.7 it is -0.6,
  // and 0.5 * (0.8 + 1) = 0.9.
  return 0.5f * (d < 1 ? 1 - Arc(d) : Arc(d - 2) + 1);
}

inline float easeOutBounce(float t) {
  const auto hop = [t](float middle, float lowest) {
    return 7.5625f * (t - middle) * (t - middle) + lowest;
  };
  // The first piece climbs from 0 to 1, as 7.5625 * 0.36363637^2 is 1. The next ones dip to 0.75,
  // 0.9375 and 0.984375 and return to 1 each time.
  if (t < 0.36363637f) return hop(0, 0);
  if (t < 0.72727275f) return hop(0.54545456f, 0.75f);
  if (t < 2.5 / 2.75) return hop(0.8181818f, 0.9375f);
  return hop(0.95454544f, 0.984375f);
}
inline float easeInBounce(float t) { return 1 - easeOutBounce(1 - t); }
inline float easeInOutBounce(float t) {
  return t < 0.5f ? 0.5f * easeInBounce(2 * t) : 0.5f * easeOutBounce(2 * t - 1) + 0.5f;
}

constexpr float kOvershoot = 1.70158f;
// Ends at 1 for any overshoot, but is negative while t is below overshoot / (overshoot + 1), about
// 0.63 for kOvershoot. Whatever takes the result must bear values outside 0 to 1.
inline float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
inline float easeInBack(float t) { return Back(t, kOvershoot); }
inline float easeOutBack(float t) { return 1 - Back(1 - t, kOvershoot); }
inline float easeInOutBack(float t) {
  constexpr float kWider = kOvershoot * 1.525f;
  const float d = 2 * t;
  return 0.5f * (d < 1 ? Back(d, kWider) : 2 - Back(2 - d, kWider));
}

/// An oscillation that is strongest at 0 and dies away on the side that `growth` points from.
inline float Swing(float a, float growth) {
  constexpr float kPeriod = 0.3f;
  // The shift by a quarter period puts the sine at -1 when a is 0. So easeInElastic reaches 1
  // there, easeOutElastic starts from 0, and the halves of easeInOutElastic meet at 0.5.
  return std::exp2(growth * a) * std::sin((a - kPeriod / 4) * (2 * platform::kPi) / kPeriod);
}
// An exact comparison, meant for progress that has been limited to 0 and 1; a value just beside an
// end still goes through Swing.
inline bool IsEnd(float t) { return t == 0 || t == 1; }
inline float easeInElastic(float t) { return IsEnd(t) ? t : -Swing(t - 1, 10); }
inline float easeOutElastic(float t) { return IsEnd(t) ? t : Swing(t, -10) + 1; }
inline float easeInOutElastic(float t) {
  if (IsEnd(t)) return t;
  const float a = 2 * t - 1;
  return a < 0 ? -0.5f * Swing(a, 10) : 0.5f * Swing(a, -10) + 1;
}

inline float easeSpring(float t) {
  // Beyond 1, the power below would have a negative base and give no number. Within the limits the
  // curve still passes its end on the way: at 0.5 it is about 1.05.
  const float c = platform::Clamp01(t);
  const float wave = std::sin(c * platform::kPi * (0.2f + 2.5f * c * c * c));
  return (wave * std::pow(1 - c, 2.2f) + c) * (1 + 1.2f * (1 - c));
}

/// In the order of SEasingType.
// clang-format off
inline constexpr std::array<Curve, NamesOf(SEasingType()).size()> kAll = {
    linear,        linear,
    easeInX2,      easeOutX2,      easeInOutX2,
    easeInCubic,   easeOutCubic,   easeInOutCubic,
    easeInQuart,   easeOutQuart,   easeInOutQuart,
    easeInQuint,   easeOutQuint,   easeInOutQuint,
    easeInSine,    easeOutSine,    easeInOutSine,
    easeInExpo,    easeOutExpo,    easeInOutExpo,
    easeInCirc,    easeOutCirc,    easeInOutCirc,
    easeInBounce,  easeOutBounce,  easeInOutBounce,
    easeInBack,    easeOutBack,    easeInOutBack,
    easeInElastic, easeOutElastic, easeInOutElastic,
    easeSpring};
// clang-format on

}  // namespace curves

/// The easing curves, which map progress from 0 to 1 onto an eased value. The exponential ones miss
/// their ends by up to 2^-10, and only the spring limits its input. Any thread.
class SEasing {
 public:
  using Function = curves::Curve;

  static float Easing(SEasingType type, float ratio) { return GetFunc(type)(ratio); }
  /// The same for a kind known when compiling, whose curve is then inlined.
  template <SEasingType Type>
  static float Ease(float ratio) {
    constexpr Function curve = curves::kAll[IndexOf(Type)];
    return curve(ratio);
  }

  /// Linear for a number that is no kind.
  static Function GetFunc(SEasingType type) { return curves::kAll[IndexOf(type)]; }
  static constexpr std::size_t IndexOf(SEasingType type) {
    // Unsigned, so that one comparison catches negative numbers too: -1 becomes 4294967295, which
    // is past the 33 curves, and yields 0, the place of linear.
    const auto index = static_cast<std::uint32_t>(type);
    return index < curves::kAll.size() ? index : 0;
  }
};

}  // namespace ZAvedureve
