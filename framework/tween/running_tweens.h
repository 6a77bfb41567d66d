#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "framework/tween/s_tween_state.h"

namespace ZAvedureve {

/// The running tweens in the order of their start, which callbacks may change under any number of
/// walks. Beside the list, an array holds them in the same order, which a walk reads front to back
/// and which lets it allow for tweens that stop and start on its way.
class RunningTweens {
 public:
  /// Visits once each tween that is still running at its turn. That includes those started on the
  /// way, unless the walk was at its last tween by then.
  class Walk {
   public:
    explicit Walk(RunningTweens& tweens) : tweens_(tweens) {
      if (tweens_.walks_ == 0) tweens_.CloseGaps();
      ++tweens_.walks_;
    }
    ~Walk() { --tweens_.walks_; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    /// Null at the end.
    STweenState* Next() {
      const std::span<STweenState* const> states = tweens_.states_;
      if (atLast_ || !SkipGaps(states, place_)) return nullptr;
      STweenState* const current = states[place_++];
      atLast_ = !SkipGaps(states, place_);
      return current;
    }

   private:
    RunningTweens& tweens_;
    /// Where the next one is looked for.
    std::size_t place_ = 0;
    bool atLast_ = false;
  };

  const ObjectLinkedList<STweenState>& List() const { return list_; }

  void Add(STweenState& state) {
    list_.Add(state);
    // Gaps are closed only between walks, which count places.
    if (states_.size() == states_.capacity() && walks_ == 0) CloseGaps();
    state.runningPlace_ = states_.size();
    states_.push_back(&state);
  }

  void Remove(STweenState& state) {
    if (!list_.Remove(state)) return;
    states_[state.runningPlace_] = nullptr;
    hasGaps_ = true;
  }

 private:
  /// Moves `place` to the next tween from there; false when there is none.
  static bool SkipGaps(std::span<STweenState* const> states, std::size_t& place) {
    while (place < states.size() && !states[place]) ++place;
    return place < states.size();
  }

  void CloseGaps() {
    if (!hasGaps_) return;
    std::erase(states_, nullptr);
    for (std::size_t place = 0; place < states_.size(); ++place) {
      states_[place]->runningPlace_ = place;
    }
    hasGaps_ = false;
  }

  ObjectLinkedList<STweenState> list_;
  /// With a null where a tween has stopped since the last walk began.
  std::vector<STweenState*> states_;
  bool hasGaps_ = false;
  /// How many are under way, one inside another.
  int walks_ = 0;
};

}  // namespace ZAvedureve
