#include "framework/tween/tween_pools.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>

namespace ZAvedureve {

namespace {

/// Before any of a batch is made, so that every object that is made is listed, and destroyed with
/// the pool. It grows as push_back would, so that batches of ten do not copy the list each time.
template <class T>
void MakeRoom(std::vector<T*>& list, int count) {
  const std::size_t needed = list.size() + static_cast<std::size_t>(count);
  if (needed > list.capacity()) list.reserve(std::max(needed, 2 * list.capacity()));
}

}  // namespace

STweenStatePool::~STweenStatePool() {
  for (STweenState* const state : states_) std::destroy_at(state);
}

void STweenStatePool::OnBatch(int count) {
  MakeRoom(states_, count);
  layout_.Reserve(count);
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

void STweenActionPool::OnBatch(int count) {
  MakeRoom(actions_, count);
  layout_.Reserve(count);
}

BaseTweenAction* STweenActionPool::OnCreate() {
  BaseTweenAction& action = *actions_.emplace_back(_type.construct(layout_.Next()));
  action._type = &_type;
  return &action;
}

}  // namespace ZAvedureve
