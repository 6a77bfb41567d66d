#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <new>
#include <vector>

#include "framework/core/object_pool.h"
#include "framework/tween/s_tween_state.h"

namespace ZAvedureve {

/// Makes a pool's objects a batch at a time, in one block from its top down, and destroys them all
/// with itself. The pool's stack hands out the last made first, so a batch goes out from the bottom
/// up: tweens started one after another get objects side by side, in the order a pass reaches them.
template <class T>
class Batches {
 public:
  /// A block starts on a cache line, so that objects of a size that is a multiple of one lie each
  /// on lines of their own, and a field does not straddle two of them.
  Batches(std::size_t size, std::size_t alignment)
      : size_(size), alignment_(std::max<std::size_t>(alignment, 64)) {}
  ~Batches() {
    for (T* const object : objects_) std::destroy_at(object);
  }

  /// Makes room for a batch of `count`, in the block and in the list, so that nothing can fail
  /// after an object has been made, and every object made is destroyed.
  void Reserve(int count) {
    const auto added = static_cast<std::size_t>(count);
    const std::size_t needed = objects_.size() + added;
    // As push_back would grow it, so that batches of ten do not copy the list each time.
    if (needed > objects_.capacity()) objects_.reserve(std::max(needed, 2 * objects_.capacity()));
    below_ = static_cast<std::byte*>(memory_.allocate(size_ * added, alignment_)) + size_ * added;
  }

  /// The batch's next object, which `construct` makes in the place that it is given.
  T* Make(const auto& construct) {
    below_ -= size_;
    return objects_.emplace_back(construct(below_));
  }

  const std::vector<T*>& All() const { return objects_; }

 private:
  std::pmr::monotonic_buffer_resource memory_;
  std::size_t size_, alignment_;
  std::byte* below_ = nullptr;
  std::vector<T*> objects_;
};

/// Owns its states for good, also those in use, so a control key can always look at its own.
class STweenStatePool final : public AbsObjectPool<STweenState, STweenState*> {
 public:
  /// In use or not.
  const std::vector<STweenState*>& States() const { return batches_.All(); }

  bool _enableClear = true;

 protected:
  void OnBatch(int count) override { batches_.Reserve(count); }
  STweenState* OnCreate() override {
    return batches_.Make([](void* place) { return new (place) STweenState(); });
  }
  void OnTake(STweenState& state) override {
    if (_enableClear) state.Clear();
  }

 private:
  Batches<STweenState> batches_{sizeof(STweenState), alignof(STweenState)};
};

/// Owns the actions of one class for good, also those in use.
class STweenActionPool final : public AbsObjectPool<BaseTweenAction, BaseTweenAction*> {
 public:
  STweenActionPool(const TweenAction::ActionClass& type, int initializeCount, int increaseCount)
      : _type(type), batches_(type.size, type.alignment) {
    this->initializeCount = initializeCount;
    this->increaseCount = increaseCount;
    useWarning = false;
  }

  const TweenAction::ActionClass& _type;

 protected:
  void OnBatch(int count) override { batches_.Reserve(count); }
  BaseTweenAction* OnCreate() override {
    BaseTweenAction& action = *batches_.Make(_type.construct);
    action._type = &_type;
    return &action;
  }
  void OnTake(BaseTweenAction& action) override { action.Reset(); }

 private:
  Batches<BaseTweenAction> batches_;
};

}  // namespace ZAvedureve
