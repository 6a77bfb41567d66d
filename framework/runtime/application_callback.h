#pragma once

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// Turns the application's notifications into events for code that is no component. They are raised
/// on the frame thread; any thread may subscribe.
class ApplicationCallback final : public SBehaviour {
 public:
  /// For the program's start-up, once the first scene has loaded. Each call makes one more hidden,
  /// persistent object that raises the events.
  static void Initialize();

  static inline platform::Event<> onApplicationQuit;
  /// True on pausing, false on resuming.
  static inline platform::Event<bool> onApplicationPause;
  static inline platform::Event<bool> onApplicationFocus;

 private:
  void OnApplicationQuit() override { onApplicationQuit.Raise(); }
  void OnApplicationPause(bool paused) override { onApplicationPause.Raise(paused); }
  void OnApplicationFocus(bool focused) override { onApplicationFocus.Raise(focused); }
};

}  // namespace ZAvedureve
