#include "framework/tween/tween_pools.h"

#include <memory>
#include <new>

namespace ZAvedureve {

STweenStatePool::~STweenStatePool() {
  for (STweenState* const state : states_) std::destroy_at(state);
}

STweenState* STweenStatePool::OnCreate() {
  return states_.emplace_back(new (layout_.Next()) STweenState());
}

STweenActionPool::STweenActionPool(const TweenAction::ActionClass& type, int initializeCount,
                                   int increaseCount)
    : _type(type), layout_(type.size, type.alignment) {
  this->initializeCount = initializeCount;
  this->increaseCount = increaseCount;
  useWarning = false;
}

STweenActionPool::~STweenActionPool() {
  for (BaseTweenAction* const action : actions_) std::destroy_at(action);
}

BaseTweenAction* STweenActionPool::OnCreate() {
  BaseTweenAction& action = *actions_.emplace_back(_type.construct(layout_.Next()));
  action._type = &_type;
  return &action;
}

}  // namespace ZAvedureve
