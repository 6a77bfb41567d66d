#include "framework/components/objects/motion.h"

#include <cmath>

#include "framework/runtime/s_random.h"
#include "platform/scene/time.h"

namespace ZAvedureve {

using platform::ScriptComponent;
using platform::Time;
using platform::TypeBuilder;

void Spinner::Describe(TypeBuilder<Spinner>& type) {
  type.Base<ScriptComponent>()
      .Field("axis", &Spinner::axis)
      .Field("angle", &Spinner::angle)
      .Field("resetOnEnable", &Spinner::resetOnEnable);
}

void Spinner::OnEnable() {
  if (resetOnEnable) GetTransform()->SetRotation(startupRotation_);
}

void ObjectRotation::OnLateFrame() { GetTransform()->Rotate(axis, angle * Time::Delta()); }

void ObjectRotationDivide::Describe(TypeBuilder<ObjectRotationDivide>& type) {
  type.Base<Spinner>().Field("divideCount", &ObjectRotationDivide::divideCount);
}

void ObjectRotationDivide::OnCreate() {
  Spinner::OnCreate();
  if (divideCount == 0) {
    SLog::ErrorFormatNT("{0} cannot turn in 0 steps", *this);
    return;
  }
  accumulateLimit_ = 360 / static_cast<float>(divideCount);
}

void ObjectRotationDivide::OnLateFrame() {
  accumulated_ += std::abs(angle) * Time::Delta();
  if (accumulated_ < accumulateLimit_) return;
  accumulated_ -= accumulateLimit_;
  GetTransform()->Rotate(axis, angle > 0 ? accumulateLimit_ : -accumulateLimit_);
}

void WigglePosition::Describe(TypeBuilder<WigglePosition>& type) {
  type.Base<SBehaviour>().Field("value", &WigglePosition::value);
}

void WigglePosition::OnFrame() {
  GetTransform()->SetLocalPosition(SRandom::RandomFromMinus(value));
}

}  // namespace ZAvedureve
