#pragma once

#include <cstdint>

#include "platform/base/clock.h"
#include "platform/base/service.h"

namespace platform {

/// The engine's time in seconds since its start, read once a frame. Frame thread only.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;

  explicit Time(const Clock& clock) : clock_(clock), start_(clock.Now()) {}

  /// Scaled.
  static float Now() { return static_cast<float>(ExactNow()); }
  static double ExactNow() { return Self().now_; }
  static float UnscaledNow() { return static_cast<float>(Self().unscaledNow_); }

  /// Whether scaled time has reached `time`, give or take the rounding of a float duration.
  static bool HasPassed(double time) { return ExactNow() + 1e-6 >= time; }

  /// Since the frame before.
  static float Delta() { return Self().delta_; }
  static float UnscaledDelta() { return Self().unscaledDelta_; }

  /// How fast scaled time runs, from the next frame on; a negative scale raises ArgumentError.
  static float Scale() { return Self().scale_; }
  static void SetScale(float scale);

  /// 1 in the first frame, 0 before it.
  static std::uint64_t FrameCount() { return Self().frameCount_; }

  /// Begins a frame, and returns how many physics steps are due in it.
  int Advance();

 private:
  static Time& Self() { return Service<Time>::Get(); }

  const Clock& clock_;
  const Duration start_;
  double now_ = 0, unscaledNow_ = 0, physicsNow_ = 0;
  float delta_ = 0, unscaledDelta_ = 0, scale_ = 1;
  std::uint64_t frameCount_ = 0;
  ServiceScope<Time> scope_{*this};
};

}  // namespace platform
