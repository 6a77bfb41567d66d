#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <memory_resource>
#include <vector>

#include "framework/core/object_pool.h"
#include "framework/tween/s_tween_state.h"

namespace ZAvedureve {

/// Owns its states for good, also those in use, so a control key can always look at its own.
class STweenStatePool final : public AbsObjectPool<STweenState, STweenState*> {
 public:
  /// In use or not.
  std::pmr::deque<STweenState>& States() { return states_; }

  /// Whether a state is cleared when it is taken.
  bool _enableClear = true;

 protected:
  STweenState* OnCreate() override { return &states_.emplace_back(); }
  void OnTake(STweenState& state) override {
    if (_enableClear) state.Clear();
  }

 private:
  /// Keeps the states side by side, for the passes that walk them.
  std::pmr::monotonic_buffer_resource memory_;
  std::pmr::deque<STweenState> states_{&memory_};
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
  /// Each batch lies in one block and is made from its top down, so that the stack hands it out
  /// from the bottom up: tweens started one after another have their actions side by side, in the
  /// order in which a pass visits them.
  std::pmr::monotonic_buffer_resource memory_;
  /// Where the batch's last action so far begins.
  std::byte* below_ = nullptr;
  std::vector<BaseTweenAction*> actions_;
};

}  // namespace ZAvedureve
