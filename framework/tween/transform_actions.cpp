/*
 * Logs a rotation's ratio when it is NaN, and passes it on all the same.
 */
#include "framework/tween/transform_actions.h"

#include <cmath>

#include "framework/core/s_log.h"

namespace ZAvedureve::TweenAction {

void ActionRotate::Update(float ratio) {
  if (std::isnan(ratio)) SLog::Debug("NAN");
  PropertyAction::Update(ratio);
}

}  // namespace ZAvedureve::TweenAction
