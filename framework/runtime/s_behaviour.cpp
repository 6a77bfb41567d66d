#include "framework/runtime/s_behaviour.h"

#include "platform/math/random.h"

namespace ZAvedureve {

namespace Random = platform::Random;
using platform::Fiber;
using platform::FiberHandle;
using platform::NextFrame;
using platform::Quaternion;
using platform::ScriptComponent;
using platform::TypeBuilder;
using platform::Vector3;

namespace {

Fiber AfterOneFrame(std::function<void()> action) {
  co_yield NextFrame();
  action();
}

}  // namespace

void SBehaviour::Describe(TypeBuilder<SBehaviour>& type) {
  type.Base<ScriptComponent>().Property("rectTransform", &SBehaviour::rectTransform, nullptr);
}

void SBehaviour::TryStopFiber(FiberHandle& handle) { StopFiber(std::exchange(handle, {})); }

void SBehaviour::RestartFiber(FiberHandle& handle, Fiber fiber) {
  TryStopFiber(handle);
  handle = StartFiber(std::move(fiber));
}

void SBehaviour::InvokeNextFrame(std::function<void()> action) {
  if (action) StartFiber(AfterOneFrame(std::move(action)));
}

float SBehaviour::rndValue() { return Random::Value(); }

float SBehaviour::rndRange(float min, float max) { return Random::Range(min, max); }

float SBehaviour::rndRange(int min, int max) { return static_cast<float>(Random::Range(min, max)); }

Vector3 SBehaviour::rndRange(Vector3 min, Vector3 max) { return Lerp(min, max, rndValue()); }

Quaternion SBehaviour::rndRange(Quaternion min, Quaternion max) {
  return Lerp(min, max, rndValue());
}

}  // namespace ZAvedureve
