#pragma once

#include <cstdint>
#include <utility>
#include <vector>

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
    explicit Walk(RunningTweens& tweens) : tweens_(tweens), next_(tweens.list_.First()) {
      tweens_.walks_.push_back(this);
    }
    ~Walk() { tweens_.walks_.pop_back(); }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    /// Null at the end.
    STweenState* Next() {
      STweenState* const current = next_;
      if (!current) return nullptr;
      next_ = current->Next();
      atLast_ = !next_;
      tweens_.LookAhead(place_++, *current);
      return current;
    }

   private:
    friend class RunningTweens;

    RunningTweens& tweens_;
    STweenState* next_;
    std::size_t place_ = 0;
    bool atLast_ = false;
  };

  const ObjectLinkedList<STweenState>& List() const { return list_; }

  void Add(STweenState& state) {
    list_.Add(state);
    if (std::cmp_greater(list_.Count(), places_)) lastWalk_.resize(++places_ + kLead);
    for (Walk* const walk : walks_) {
      if (!walk->next_ && !walk->atLast_) walk->next_ = &state;
    }
  }

  void Remove(STweenState& state) {
    for (Walk* const walk : walks_) {
      if (walk->next_ == &state) walk->next_ = state.Next();
    }
    list_.Remove(state);
  }

 private:
  /// Only ever prefetched, so it does no harm when it is out of date.
  struct Visit {
    const STweenState* state = nullptr;
    std::uintptr_t action = 0;
    /// Which the action writes, and which its address alone shows too late.
    const void* target = nullptr;
  };

  static constexpr std::size_t kLead = 8, kCacheLine = 64;

  /// A linked list shows its next element too late to fetch it in time. Its order hardly changes
  /// from one walk to the next, though, so the last walk tells what will be needed soon.
  void LookAhead(std::size_t place, const STweenState& state) {
    if (place >= places_) [[unlikely]] {
      return;
    }
    Visit* const visit = &lastWalk_[place];
    const BaseTweenAction* const action = state._action;
    *visit = {&state, reinterpret_cast<std::uintptr_t>(action),
              action ? action->StepTarget() : nullptr};
    __builtin_prefetch(visit[kLead].state);
    Prefetch(visit[kLead].action);
    Prefetch(visit[kLead].action + kCacheLine);
    __builtin_prefetch(visit[kLead].target, 1);
  }

  static void Prefetch(std::uintptr_t address) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): it may lie outside every object.
    __builtin_prefetch(reinterpret_cast<const void*>(address));
  }

  ObjectLinkedList<STweenState> list_;
  /// The most tweens that have run at once; `lastWalk_` is longer by the lead.
  std::size_t places_ = 0;
  std::vector<Visit> lastWalk_;
  /// Those under way, the innermost last.
  std::vector<Walk*> walks_;
};

}  // namespace ZAvedureve
