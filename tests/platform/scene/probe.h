/*
 * Lets tests see the callbacks that the engine makes on a component. A Probe passes the name of
 * each callback it overrides to one static hook, and the ProbeTest fixture fills that hook with a
 * function that appends to a log. A test reads the log with TakeLog or sets a hook of its own.
 */
#pragma once

#include <functional>
#include <string>

#include "platform/scene/script_component.h"
#include "tests/support/engine_test.h"

namespace tests {

/// Tells `hook` of each of its callbacks, by name.
class Probe : public platform::ScriptComponent {
 public:
  static inline std::function<void(Probe&, const std::string& callback)> hook;

  void Report(const std::string& callback) {
    // The call comes last, because the hook may destroy this probe.
    if (hook) hook(*this, callback);
  }

 private:
  void OnCreate() override { Report("Create"); }
  void OnEnable() override { Report("Enable"); }
  void OnFirstFrame() override { Report("FirstFrame"); }
  void OnPhysicsStep() override { Report("PhysicsStep"); }
  void OnFrame() override { Report("Frame"); }
  void OnAnimate() override { Report("Animate"); }
  void OnLateFrame() override { Report("LateFrame"); }
  void OnDisable() override { Report("Disable"); }
  void OnDestroy() override { Report("Destroy"); }
  void OnApplicationPause(bool) override { Report("Pause"); }
  void OnApplicationQuit() override { Report("Quit"); }
};

/// Records every probe's callbacks as "name.Callback ".
class ProbeTest : public EngineTest {
 protected:
  ProbeTest() {
    platform::RegisterTypes<Probe>();
    Probe::hook = [this](Probe& probe, const std::string& callback) {
      log_ += probe.Name() + "." + callback + " ";
    };
  }
  // Runs before the EngineTest base is destroyed, so later callbacks cannot reach the dead log.
  ~ProbeTest() override { Probe::hook = nullptr; }

  std::string TakeLog() { return std::exchange(log_, {}); }

 private:
  std::string log_;
};

}  // namespace tests
