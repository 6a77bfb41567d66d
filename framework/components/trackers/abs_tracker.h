#pragma once

#include <cstdint>

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

class ITracker {
 public:
  virtual ~ITracker() = default;
  virtual void Reposition() = 0;
};

/// Decides when a tracker sets its transform from another: in every late pass, unless it is told
/// otherwise. Offsets of rotations are Euler angles in degrees.
class AbsTracker : public SBehaviour, public ITracker {
 public:
  static void Describe(platform::TypeBuilder<AbsTracker>& type);

  /// Itself, then the rest of the chain. A chain that leads back to it ends there.
  void Reposition() override;

  /// The tracker to run right after it, or an object that has one. Read once, at the first frame.
  platform::Ref<platform::EngineObject> _next;
  /// Whether that one is disabled, so as to run only in the chain.
  bool _disableToNext = true;
  /// Runs whenever it is enabled, in place of the late pass.
  bool _once = false;
  /// Leaves out the late pass in a frame in which it has run.
  bool _checkFrameCount = false;
  /// Above 0, the number of late passes that it takes part in, for life.
  int _updateLimit = 0;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  virtual void OnReposition() = 0;

  /// Shorter than 0.00001.
  template <platform::FloatTuple V>
  static bool IsNearZero(V vector) {
    return platform::Dot(vector, vector) < 1e-10f;
  }

 private:
  void OnLateFrame() override;

  platform::Ref<ITracker> nextTracker_;
  std::uint64_t processFrame_ = 0;
  int updatedFrame_ = 0;
  bool isChained_ = false, isRunningChain_ = false;
};

}  // namespace ZAvedureve
