#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/tween/s_tween_state.h"

namespace ZAvedureve {

/// The running tweens in the order of their start, which callbacks may change under any number of
/// walks. Beside the list, an array holds them in the same order with what a plain step reads, so
/// that a pass reads it front to back however the states and actions lie in memory.
class RunningTweens {
 public:
  /// A running tween, or a gap where one has stopped since the last walk began.
  struct Entry {
    STweenState* state = nullptr;
    /// While `write` has a function, the tween can be stepped from the entry alone: its leg runs
    /// from `start` for `duration` seconds, as long as the engine's count of disturbances stands at
    /// `disturbances`. A step through the state fills it again, and so does a pass that finds the
    /// count moved on.
    float start = 0, duration = 0;
    bool late = false, unscaled = false;
    std::uint64_t disturbances = 0;
    PlainWrite write;
  };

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

    /// Null at the end. It lasts until a tween is added.
    Entry* Next() {
      if (atLast_ || !tweens_.SkipGaps(place_)) return nullptr;
      Entry* const current = &tweens_.entries_[place_++];
      atLast_ = !tweens_.SkipGaps(place_);
      return current;
    }

   private:
    RunningTweens& tweens_;
    /// Where the next one is looked for.
    std::size_t place_ = 0;
    bool atLast_ = false;
  };

  const ObjectLinkedList<STweenState>& List() const { return list_; }

  /// The entry of a running tween.
  Entry& EntryOf(const STweenState& state) { return entries_[state.runningPlace_]; }

  void Add(STweenState& state) {
    list_.Add(state);
    // Gaps are closed only between walks, which count places.
    if (entries_.size() == entries_.capacity() && walks_ == 0) CloseGaps();
    state.runningPlace_ = entries_.size();
    entries_.push_back({&state});
  }

  void Remove(STweenState& state) {
    if (!list_.Remove(state)) return;
    entries_[state.runningPlace_] = {};
    hasGaps_ = true;
  }

 private:
  /// Moves `place` to the next tween from there; false when there is none.
  bool SkipGaps(std::size_t& place) const {
    while (place < entries_.size() && !entries_[place].state) ++place;
    return place < entries_.size();
  }

  void CloseGaps() {
    if (!hasGaps_) return;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.state; });
    for (std::size_t place = 0; place < entries_.size(); ++place) {
      entries_[place].state->runningPlace_ = place;
    }
    hasGaps_ = false;
  }

  ObjectLinkedList<STweenState> list_;
  std::vector<Entry> entries_;
  bool hasGaps_ = false;
  /// How many are under way, one inside another.
  int walks_ = 0;
};

}  // namespace ZAvedureve
