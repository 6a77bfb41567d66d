#pragma once

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

using platform::Keep;

/// Moves its object to the root of the persistent scene, keeping its world pose.
class KeepOnLoad : public SBehaviour {
 protected:
  void OnCreate() override {
    GetTransform()->SetParent(nullptr, Keep::WorldPose);
    GetSceneObject()->KeepAcrossLoads();
  }
};

}  // namespace ZAvedureve
