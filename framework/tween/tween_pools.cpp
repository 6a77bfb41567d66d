#include "framework/tween/tween_pools.h"

namespace ZAvedureve {

STweenActionPool::STweenActionPool(const TweenAction::ActionClass& type, int initializeCount,
                                   int increaseCount)
    : _type(type) {
  this->initializeCount = initializeCount;
  this->increaseCount = increaseCount;
  useWarning = false;
}

BaseTweenAction* STweenActionPool::OnCreate() {
  BaseTweenAction& action = *actions_.emplace_back(_type.create());
  action._type = &_type;
  return &action;
}

}  // namespace ZAvedureve
