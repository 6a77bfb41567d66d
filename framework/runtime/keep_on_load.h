#pragma once

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// Moves its object to the root of the persistent scene, keeping its world pose.
class KeepOnLoad : public SBehaviour {
 protected:
  void OnCreate() override {
    GetTransform()->SetParent(nullptr, platform::Keep::WorldPose);
    GetSceneObject()->KeepAcrossLoads();
  }
};

}  // namespace ZAvedureve
