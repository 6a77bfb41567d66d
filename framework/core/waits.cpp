#include "framework/core/waits.h"

#include "platform/scene/time.h"

namespace ZAvedureve {

using platform::Fiber;
using platform::NextFrame;
using platform::NullReferenceError;
using platform::Time;
using platform::Truncate;

Fiber Waits::WaitLoop(float time) {
  constexpr float kPiece = 0.1f;
  if (time < 2 * kPiece) {
    co_yield Wait(time);
    co_return;
  }
  for (int pieces = Truncate(time / kPiece); pieces > 0; --pieces) co_yield Wait(kPiece);
}

Fiber Waits::Frame(int count) {
  for (count = std::max(count, 1); count > 0; --count) co_yield NextFrame();
}

Fiber Waits::UnscaledWait(float time) {
  const float end = Time::UnscaledNow() + time;
  while (Time::UnscaledNow() < end) co_yield NextFrame();
}

WaitSecondsConditinal::WaitSecondsConditinal(float duration, std::function<bool()> condition)
    : endTime_(Time::Now() + duration), condition_(std::move(condition)) {}

bool WaitSecondsConditinal::KeepWaiting() {
  if (!condition_) throw NullReferenceError("The wait has no condition");
  return !condition_() || Time::Now() <= endTime_;
}

}  // namespace ZAvedureve
