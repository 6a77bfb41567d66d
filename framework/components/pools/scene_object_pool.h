#pragma once

#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

/// A last-in, first-out pool of clones of one object. It sends them the messages "OnPoolTake", with
/// itself, and "OnPoolRelease".
class SceneObjectPool : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<SceneObjectPool>& type);

  /// When none is idle, a new clone: that is still switched off, and has had no message.
  platform::Ref<platform::SceneObject> Take();
  /// One that is idle already is left as it is.
  void Release(platform::Ref<platform::SceneObject> object);

  platform::Ref<platform::SceneObject> original;
  /// Scene data only.
  int initCount = 1, increaseCount = 1;

 protected:
  void OnCreate() override { original->SetActive(false); }

 private:
  std::vector<platform::Ref<platform::SceneObject>> pools_;
};

}  // namespace ZAvedureve
