#pragma once

#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

// Delays are in seconds of scaled time.

/// Raises events at the points of its life. Disabling it drops those that are still delayed.
class ActiveEvent : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<ActiveEvent>& type);

  /// With 0 the event is raised at once; other delays go in steps of 0.01 s.
  float onStartDelay = 0, onEnableDelay = 0;
  /// `onStart` is for the first frame.
  platform::SceneEvent<> onStart, onEnable, onDisable;

 protected:
  void OnFirstFrame() override { Raise(onStart, onStartDelay); }
  void OnEnable() override { Raise(onEnable, onEnableDelay); }
  void OnDisable() override;

 private:
  void Raise(const platform::SceneEvent<>& event, float delay);
};

/// Raises an event a while after each enabling, unless its object is switched off meanwhile.
class DelayAction : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<DelayAction>& type);

  float delay = 0;
  platform::SceneEvent<> action;

 protected:
  void OnEnable() override;
};

/// Keeps objects switched off until it has been enabled for a while.
class DelayActive : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<DelayActive>& type);

  float delay = 0;
  std::vector<platform::Ref<platform::SceneObject>> objects;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  platform::Fiber ActivateLater();
};

}  // namespace ZAvedureve
