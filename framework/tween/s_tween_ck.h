#pragma once

#include <cstdint>

namespace ZAvedureve {

class STweenState;

/// A control key: it names one tween, and goes stale when that ends, so it never acts on a state
/// that has been reused. It must not outlive the engine. Frame thread only.
class STweenCK {
 public:
  STweenCK() = default;
  STweenCK(STweenState* state);
  STweenCK(STweenState& state) : STweenCK(&state) {}

  /// The dummy unless the tween is playing.
  STweenState& State() const;
  /// Also while it is paused, and before its first step; never for the dummy.
  bool IsPlaying() const;
  void Stop(bool callOnComplete = false) const;

 private:
  STweenState* state_ = nullptr;
  std::uint32_t beginPlayId_ = 0;
};

}  // namespace ZAvedureve
