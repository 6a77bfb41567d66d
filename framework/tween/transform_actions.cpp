#include "framework/tween/transform_actions.h"

#include <cmath>

#include "framework/core/s_log.h"

namespace ZAvedureve::TweenAction {

using platform::Vector3;

void ActionRotate::Update(float ratio) {
  if (std::isnan(ratio)) SLog::Debug("NAN");
  PropertyAction::Update(ratio);
}

void OrbitAction::TurnAbout(Vector3 point, Vector3 axis, float ratio) {
  const float angle = to.c * ratio;
  _target->RotateAround(point, axis, angle - _current);
  _current = angle;
}

void ActionRotateAroundLocal::Init() {
  OrbitAction::Init();
  parent = _target->Parent();
}

void ActionRotateAroundLocal::Update(float ratio) {
  if (!parent) return TurnAbout(to.a, to.b, ratio);
  TurnAbout(to.a + parent->Position(), parent->Rotation() * to.b, ratio);
}

}  // namespace ZAvedureve::TweenAction
