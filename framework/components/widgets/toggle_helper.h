#pragma once

#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/scene/scene_event.h"
#include "platform/ui/toggle.h"

namespace ZAvedureve {

/// Shows one list of objects while the toggle on its object is on, and another while it is off.
class ToggleHelper : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<ToggleHelper>& type);

  void OnValueChanged(bool active);
  void OnValidate() override;

  std::vector<platform::Ref<platform::SceneObject>> activeObjs, deactiveObjs;
  platform::SceneEvent<> onActive, onDeactive;
  /// Replaced at creation.
  platform::Ref<platform::Toggle> toggle;

 protected:
  void OnCreate() override;
  void OnEnable() override { OnValueChanged(toggle->IsOn()); }
  void OnDestroy() override { subscription_.Cancel(); }

 private:
  platform::ScopedSubscription subscription_;
};

}  // namespace ZAvedureve
