#pragma once

#include <cstddef>
#include <memory_resource>
#include <vector>

#include "framework/core/object_pool.h"
#include "framework/tween/s_tween_state.h"

namespace ZAvedureve {

/// Places each batch of a pool in one block, from its top down. The pool's stack hands out the one
/// made last first, so it hands the batch out from the bottom up: tweens started one after another
/// have their objects side by side, in the order in which a pass reaches them.
class BatchLayout {
 public:
  BatchLayout(std::size_t size, std::size_t alignment) : size_(size), alignment_(alignment) {}

  /// Makes room for a batch of `count`.
  void Reserve(int count) {
    const std::size_t bytes = size_ * static_cast<std::size_t>(count);
    below_ = static_cast<std::byte*>(memory_.allocate(bytes, alignment_)) + bytes;
  }

  /// The place for the batch's next object.
  void* Next() { return below_ -= size_; }

 private:
  std::pmr::monotonic_buffer_resource memory_;
  std::size_t size_, alignment_;
  std::byte* below_ = nullptr;
};

/// Owns its states for good, also those in use, so a control key can always look at its own.
class STweenStatePool final : public AbsObjectPool<STweenState, STweenState*> {
 public:
  STweenStatePool() = default;
  ~STweenStatePool() override;
  STweenStatePool(const STweenStatePool&) = delete;
  STweenStatePool& operator=(const STweenStatePool&) = delete;

  /// In use or not.
  const std::vector<STweenState*>& States() const { return states_; }

  /// Whether a state is cleared when it is taken.
  bool _enableClear = true;

 protected:
  void OnBatch(int count) override;
  STweenState* OnCreate() override;
  void OnTake(STweenState& state) override {
    if (_enableClear) state.Clear();
  }

 private:
  BatchLayout layout_{sizeof(STweenState), alignof(STweenState)};
  std::vector<STweenState*> states_;
};

/// Owns the actions of one class for good, also those in use.
class STweenActionPool final : public AbsObjectPool<BaseTweenAction, BaseTweenAction*> {
 public:
  STweenActionPool(const TweenAction::ActionClass& type, int initializeCount, int increaseCount);
  ~STweenActionPool() override;
  STweenActionPool(const STweenActionPool&) = delete;
  STweenActionPool& operator=(const STweenActionPool&) = delete;

  const TweenAction::ActionClass& _type;

 protected:
  void OnBatch(int count) override;
  BaseTweenAction* OnCreate() override;
  void OnTake(BaseTweenAction& action) override { action.Reset(); }

 private:
  BatchLayout layout_;
  std::vector<BaseTweenAction*> actions_;
};

}  // namespace ZAvedureve
