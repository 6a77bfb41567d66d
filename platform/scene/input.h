#pragma once

#include <array>

#include "platform/base/service.h"

namespace platform {

enum class Key {
  /// The back key.
  Escape,
};

/// The keys, as they were at the start of the frame. Frame thread only.
class Input {
 public:
  static bool IsHeld(Key key) { return Current(key).held; }
  /// A press and release between two frames make both true in one frame.
  static bool WentDown(Key key) { return Current(key).wentDown; }
  static bool WentUp(Key key) { return Current(key).wentUp; }

  /// For the host: the change shows in the next frame. Repeats are ignored.
  static void ReportDown(Key key) { Report(key, true); }
  static void ReportUp(Key key) { Report(key, false); }

  void BeginFrame();

 private:
  struct KeyState {
    bool held = false, wentDown = false, wentUp = false;
  };

  static const KeyState& Current(Key key);
  static void Report(Key key, bool held);

  std::array<KeyState, 1> current_, reported_;
  ServiceScope<Input> scope_{*this};
};

}  // namespace platform
