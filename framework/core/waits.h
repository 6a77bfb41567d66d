#pragma once

#include <algorithm>
#include <functional>

#include "platform/base/fiber.h"
#include "platform/base/numeric.h"

namespace ZAvedureve {

/// What fibers yield. Times are in seconds.
namespace Waits {

inline constexpr platform::EndOfFrameWait EndOfFrame;
inline constexpr platform::PhysicsStepWait FixedStep;

/// Scaled time. Up to 10 s it is cut down to whole hundredths, and is at least one.
constexpr platform::TimedWait Wait(float time) {
  const int hundredths = std::max(platform::Truncate(time * 100), 1);
  return {hundredths <= 1000 ? static_cast<float>(hundredths) * 0.01f : time};
}
constexpr platform::TimedWait Wait(int time) { return Wait(static_cast<float>(time)); }

/// From 0.2 s on, waits in pieces of 0.1 s and drops the remainder.
platform::Fiber WaitLoop(float time);

/// Lets so many frames pass, at least one.
platform::Fiber Frame(int count);

/// Ignores the time scale.
platform::Fiber UnscaledWait(float time);

}  // namespace Waits

/// Ends when `duration` seconds of scaled time have passed since it was made and the condition
/// holds, which is asked every frame. An empty condition raises NullReferenceError then.
class WaitSecondsConditinal final : public platform::CustomWait {
 public:
  WaitSecondsConditinal(float duration, std::function<bool()> condition);

  bool KeepWaiting() override;

 private:
  float endTime_;
  std::function<bool()> condition_;
};

}  // namespace ZAvedureve
