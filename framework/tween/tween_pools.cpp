#include "framework/tween/tween_pools.h"

#include <cstddef>
#include <memory>

namespace ZAvedureve {

STweenActionPool::STweenActionPool(const TweenAction::ActionClass& type, int initializeCount,
                                   int increaseCount)
    : _type(type) {
  this->initializeCount = initializeCount;
  this->increaseCount = increaseCount;
  useWarning = false;
}

STweenActionPool::~STweenActionPool() {
  for (BaseTweenAction* const action : actions_) std::destroy_at(action);
}

void STweenActionPool::OnBatch(int count) {
  const std::size_t bytes = _type.size * static_cast<std::size_t>(count);
  below_ = static_cast<std::byte*>(memory_.allocate(bytes, _type.alignment)) + bytes;
}

BaseTweenAction* STweenActionPool::OnCreate() {
  below_ -= _type.size;
  BaseTweenAction& action = *actions_.emplace_back(_type.construct(below_));
  action._type = &_type;
  return &action;
}

}  // namespace ZAvedureve
