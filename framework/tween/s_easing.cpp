/*
 * Computes the easing curves and lists them in the order of SEasingType. They are pure functions
 * of progress and share no state. Apart from linear and spring they come in threes: an In curve f,
 * an Out curve equal to 1 - f(1 - t), and an InOut curve that joins half-size copies of both at
 * 0.5, for which Back takes a larger overshoot.
 */
#include "framework/tween/s_easing.h"

#include <cmath>

#include "platform/math/scalar.h"

namespace ZAvedureve {

using platform::Clamp01;
using platform::kPi;

namespace {

float linear(float t) { return t; }

float easeInX2(float t) { return t * t; }
float easeOutX2(float t) { return -(t - 2) * t; }
float easeInOutX2(float t) {
  const float d = 2 * t;
  // Both halves give 0.5 at d = 1. For t = 0.75, d is 1.5 and the second gives -0.5 * (0.5 * -1.5
  // - 1) = 0.875.
  return d < 1 ? 0.5f * d * d : -0.5f * ((d - 1) * (d - 3) - 1);
}

template <int Degree>
float EaseInPower(float t) {
  if constexpr (Degree == 1) {
    return t;
  } else {
    // Degree must be at least 1, or the recursion never reaches the case that ends it.
    return EaseInPower<Degree - 1>(t) * t;
  }
}

template <int Degree>
float EaseOutPower(float t) {
  return 1 - EaseInPower<Degree>(1 - t);
}

template <int Degree>
float EaseInOutPower(float t) {
  const float d = 2 * t;
  return 0.5f * (d < 1 ? EaseInPower<Degree>(d) : 2 - EaseInPower<Degree>(2 - d));
}

constexpr SEasing::Function easeInCubic = EaseInPower<3>, easeOutCubic = EaseOutPower<3>,
                            easeInOutCubic = EaseInOutPower<3>;
constexpr SEasing::Function easeInQuart = EaseInPower<4>, easeOutQuart = EaseOutPower<4>,
                            easeInOutQuart = EaseInOutPower<4>;
constexpr SEasing::Function easeInQuint = EaseInPower<5>, easeOutQuint = EaseOutPower<5>,
                            easeInOutQuint = EaseInOutPower<5>;

float easeInSine(float t) { return 1 - std::cos(t * (kPi / 2)); }
float easeOutSine(float t) { return std::sin(t * (kPi / 2)); }
float easeInOutSine(float t) { return -0.5f * (std::cos(kPi * t) - 1); }

float easeInExpo(float t) { return std::exp2(10 * (t - 1)); }
float easeOutExpo(float t) { return 1 - std::exp2(-10 * t); }
float easeInOutExpo(float t) {
  const float a = 2 * t - 1;
  // At t = 0 this gives 2^-11 and at t = 1 it gives 1 - 2^-11, half the miss of the other two.
  return 0.5f * (a < 0 ? std::exp2(10 * a) : 2 - std::exp2(-10 * a));
}

// Not a number once x leaves -1 to 1, so easeInCirc must not get more than 1, nor easeOutCirc less
// than 0.
float Arc(float x) { return std::sqrt(1 - x * x); }
float easeInCirc(float t) { return 1 - Arc(t); }
float easeOutCirc(float t) { return Arc(t - 1); }
float easeInOutCirc(float t) {
  const float d = 2 * t;
  return 0.5f * (d < 1 ? 1 - Arc(d) : Arc(d - 2) + 1);
}

float easeOutBounce(float t) {
  const auto hop = [t](float middle, float lowest) {
    // A parabola whose lowest point is `lowest`, at t = `middle`. The four pieces meet at a height
    // of 1, so a middle, a lowest and a limit can only be changed together.
    return 7.5625f * (t - middle) * (t - middle) + lowest;
  };
  if (t < 0.36363637f) return hop(0, 0);
  if (t < 0.72727275f) return hop(0.54545456f, 0.75f);
  if (t < 2.5 / 2.75) return hop(0.8181818f, 0.9375f);
  return hop(0.95454544f, 0.984375f);
}
float easeInBounce(float t) { return 1 - easeOutBounce(1 - t); }
float easeInOutBounce(float t) {
  return t < 0.5f ? 0.5f * easeInBounce(2 * t) : 0.5f * easeOutBounce(2 * t - 1) + 0.5f;
}

constexpr float kOvershoot = 1.70158f;
float Back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }
float easeInBack(float t) { return Back(t, kOvershoot); }
float easeOutBack(float t) { return 1 - Back(1 - t, kOvershoot); }
float easeInOutBack(float t) {
  // Halving the curve halves its overshoot too. The wider value makes up for that: the dip below 0
  // stays at about 0.1, as in easeInBack.
  constexpr float kWider = kOvershoot * 1.525f;
  const float d = 2 * t;
  return 0.5f * (d < 1 ? Back(d, kWider) : 2 - Back(2 - d, kWider));
}

/// An oscillation that is strongest at 0 and dies away on the side that `growth` points from.
float Swing(float a, float growth) {
  constexpr float kPeriod = 0.3f;
  return std::exp2(growth * a) * std::sin((a - kPeriod / 4) * (2 * kPi) / kPeriod);
}
bool IsEnd(float t) { return t == 0 || t == 1; }
// Without the test for the ends, t = 0 would give about -0.0005, as the swing has not quite died
// away there.
float easeInElastic(float t) { return IsEnd(t) ? t : -Swing(t - 1, 10); }
float easeOutElastic(float t) { return IsEnd(t) ? t : Swing(t, -10) + 1; }
float easeInOutElastic(float t) {
  if (IsEnd(t)) return t;
  const float a = 2 * t - 1;
  return a < 0 ? -0.5f * Swing(a, 10) : 0.5f * Swing(a, -10) + 1;
}

float easeSpring(float t) {
  const float c = Clamp01(t);
  // The factor 1 - c brings the wave to nothing at the end, where the result is exactly 1.
  const float wave = std::sin(c * kPi * (0.2f + 2.5f * c * c * c));
  return (wave * std::pow(1 - c, 2.2f) + c) * (1 + 1.2f * (1 - c));
}

}  // namespace

// clang-format off
constinit decltype(SEasing::kCurves) SEasing::kCurves = {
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

}  // namespace ZAvedureve
