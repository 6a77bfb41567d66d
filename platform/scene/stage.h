#pragma once

#include <string>

#include "platform/scene/scene_object.h"
#include "platform/scene/scenes.h"

namespace platform {

/// Where loading and cloning put objects together: nothing on it is active or can be found, and
/// whatever is still on it in the end is destroyed without a callback.
class Stage {
 public:
  Stage() = default;
  ~Stage();

  SceneObject& Create(std::string name, TransformKind kind, Transform* parent);

  /// Moves everything under `parent`, or to the root of the active scene, and runs its lifecycle.
  void Publish(const Ref<Transform>& parent = nullptr);

 private:
  Scene scene_{"", Scene::Role::Stage};
};

}  // namespace platform
