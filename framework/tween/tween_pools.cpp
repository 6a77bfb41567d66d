/*
 * Makes pooled states and actions by constructing each one in the next place of its pool's current
 * batch, which must have been reserved first.
 */
#include "framework/tween/tween_pools.h"

#include <new>

namespace ZAvedureve {

STweenState* STweenStatePool::OnCreate() {
  return batches_.Make([](void* place) { return new (place) STweenState(); });
}

STweenActionPool::STweenActionPool(const TweenAction::ActionClass& type, int initializeCount,
                                   int increaseCount)
    : _type(type), batches_(type.size, type.alignment) {
  this->initializeCount = initializeCount;
  this->increaseCount = increaseCount;
  useWarning = false;
}

BaseTweenAction* STweenActionPool::OnCreate() {
  BaseTweenAction& action = *batches_.Make(_type.construct);
  // The action keeps a pointer to the class description, which must outlive it.
  action._type = &_type;
  return &action;
}

}  // namespace ZAvedureve
