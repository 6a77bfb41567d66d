#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "framework/tween/s_tween_state.h"

namespace ZAvedureve {

/// The running tweens in the order of their start, which callbacks may change under any number of
/// walks. Beside the list, an array holds them in the same order, which a walk reads front to back
/// and which lets it allow for tweens that stop and start on its way.
class RunningTweens {
 public:
  /// A running tween, or a gap where one has stopped since the last walk began.
  struct Entry {
    STweenState* state = nullptr;
    /// Set while a step in the middle of the leg is the action's Update of the eased progress and
    /// nothing more: the leg runs from `start` for `duration` seconds with the easing `ease`, as
    /// long as the count of listeners stands at `listeners`. A copy that writes its target itself
    /// holds it only while no engine object has died since the count of deaths stood at `deaths`.
    /// Writing any field that a step reads, of the state or of the action, empties it. Unless the
    /// action's Update runs alone, the step is guarded as one through the state is.
    TweenAction::StepCopy copy;
    float start = 0, duration = 0;
    std::uint64_t listeners = 0, deaths = 0;
    /// The state's when the entry was made.
    std::uint32_t playId = 0;
    SEasingType ease = SEasingType::linear;
    bool guarded = true, late = false, unscaled = false;

    void Empty() { copy.function = nullptr; }
    /// How far the leg has come at the clock that it runs on; its duration is more than 0.
    float ProgressAt(const float* clocks) const {
      return platform::Clamp01((clocks[unscaled] - start) / duration);
    }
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

    /// Null at the end. It lasts until a tween is added. Each tween on the way goes to `quick`
    /// first, if given, which steps it or refuses it, and the first that it refuses is the one
    /// given. `quick` runs no user code, which might change the running tweens, so the walk need
    /// not allow for that in between.
    template <class Quick = bool (*)(Entry&)>
    Entry* Next(Quick quick = [](Entry& /*entry*/) { return false; }) {
      if (atLast_) return nullptr;
      const std::span<Entry> entries = tweens_.entries_;
      while (place_ < entries.size() && (!entries[place_].state || quick(entries[place_]))) {
        ++place_;
      }
      if (place_ == entries.size()) return nullptr;
      Entry* const current = &entries[place_++];
      while (place_ < entries.size() && !entries[place_].state) ++place_;
      atLast_ = place_ == entries.size();
      return current;
    }

   private:
    RunningTweens& tweens_;
    /// Where the next one is looked for.
    std::size_t place_ = 0;
    bool atLast_ = false;
  };

  const ObjectLinkedList<STweenState>& List() const { return list_; }

  /// Null when the tween is not running.
  static Entry* EntryOf(const STweenState& state) {
    return state.running_ ? &state.running_->entries_[state.runningPlace_] : nullptr;
  }

  /// Until some tween has asked for the late pass, that pass does not even walk the list.
  bool HasLateTweens() const { return hasLateTweens_; }
  void ExpectLateTweens() { hasLateTweens_ = true; }

  void Add(STweenState& state) {
    if (state._lateUpdate) hasLateTweens_ = true;
    list_.Add(state);
    // Gaps are closed only between walks, which count places.
    if (entries_.size() == entries_.capacity() && walks_ == 0) CloseGaps();
    state.running_ = this;
    state.runningPlace_ = entries_.size();
    entries_.push_back({&state});
  }

  void Remove(STweenState& state) {
    if (!list_.Remove(state)) return;
    entries_[state.runningPlace_] = {};
    state.running_ = nullptr;
    hasGaps_ = true;
  }

 private:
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
  bool hasGaps_ = false, hasLateTweens_ = false;
  /// How many are under way, one inside another.
  int walks_ = 0;
};

}  // namespace ZAvedureve
