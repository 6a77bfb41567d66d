#pragma once

#include <utility>

#include "framework/tween/s_tween_state.h"

namespace ZAvedureve {

/// The running tweens in the order of their start, which callbacks may change under any number of
/// walks.
class RunningTweens {
 public:
  /// Visits once each tween that is still running at its turn. That includes those started on the
  /// way, unless the walk was at its last tween by then.
  class Walk {
   public:
    explicit Walk(RunningTweens& tweens)
        : tweens_(tweens), outer_(std::exchange(tweens.walk_, this)), next_(tweens.list_.First()) {}
    ~Walk() { tweens_.walk_ = outer_; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    /// Null at the end.
    STweenState* Next() {
      STweenState* const current = next_;
      next_ = current ? current->Next() : nullptr;
      atLast_ = !next_;
      return current;
    }

   private:
    friend class RunningTweens;

    RunningTweens& tweens_;
    Walk* const outer_;
    STweenState* next_;
    bool atLast_ = false;
  };

  const ObjectLinkedList<STweenState>& List() const { return list_; }

  void Add(STweenState& state) {
    list_.Add(state);
    for (Walk* walk = walk_; walk; walk = walk->outer_) {
      if (!walk->next_ && !walk->atLast_) walk->next_ = &state;
    }
  }

  void Remove(STweenState& state) {
    for (Walk* walk = walk_; walk; walk = walk->outer_) {
      if (walk->next_ == &state) walk->next_ = state.Next();
    }
    list_.Remove(state);
  }

 private:
  ObjectLinkedList<STweenState> list_;
  /// The innermost one.
  Walk* walk_ = nullptr;
};

}  // namespace ZAvedureve
