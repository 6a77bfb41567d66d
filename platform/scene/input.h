#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/base/service.h"
#include "platform/math/vector.h"

namespace platform {

enum class Key {
  /// The back key.
  Escape,
};

/// One thing that the finger, or the mouse that stands in for it, has done.
struct PointerInput {
  enum class Kind { Down, Move, Up, Wheel };

  Kind kind = Kind::Move;
  /// In screen pixels from the lower left corner; outside the screen while a drag leaves it.
  Vector2 position;
  /// Of a wheel, in notches: positive to see what lies further up, or further left.
  Vector2 scroll;

  bool operator==(const PointerInput&) const = default;
};

/// The keys and the pointer, as they were at the start of the frame. Frame thread only.
class Input {
 public:
  static bool IsHeld(Key key) { return Current(key).held; }
  /// A press and release between two frames make both true in one frame.
  static bool WentDown(Key key) { return Current(key).wentDown; }
  static bool WentUp(Key key) { return Current(key).wentUp; }

  /// All that was reported between the last frame and this one, in order.
  static std::span<const PointerInput> Pointer() { return Service<Input>::Get().pointer_; }

  /// For the host: the change shows in the next frame. Repeats are ignored.
  static void ReportDown(Key key) { Report(key, true); }
  static void ReportUp(Key key) { Report(key, false); }
  static void ReportPointer(const PointerInput& input);

  void BeginFrame();

 private:
  struct KeyState {
    bool held = false, wentDown = false, wentUp = false;
  };

  static const KeyState& Current(Key key);
  static void Report(Key key, bool held);

  std::array<KeyState, 1> current_, reported_;
  std::vector<PointerInput> pointer_, reportedPointer_;
  ServiceScope<Input> scope_{*this};
};

}  // namespace platform
