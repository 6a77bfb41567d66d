#include "platform/scene/time.h"

namespace platform {

void Time::SetScale(float scale) {
  if (!(scale >= 0)) throw ArgumentError("Time cannot run backwards");
  Self().scale_ = scale;
}

int Time::Advance() {
  const double reading = std::chrono::duration<double>(clock_.Now() - start_).count();
  const double elapsed = reading - unscaledNow_;
  unscaledNow_ = reading;
  now_ += elapsed * scale_;
  unscaledDelta_ = static_cast<float>(elapsed);
  delta_ = static_cast<float>(elapsed * scale_);
  ++frameCount_;

  // After a long stall the missed steps are dropped, or catching up would stall the next frame.
  constexpr int kMostSteps = 16;
  int steps = 0;
  for (; steps < kMostSteps && HasPassed(physicsNow_ + kPhysicsStep); ++steps) {
    physicsNow_ += kPhysicsStep;
  }
  if (steps == kMostSteps) physicsNow_ = now_;
  return steps;
}

}  // namespace platform
