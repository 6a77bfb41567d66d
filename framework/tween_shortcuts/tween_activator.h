#pragma once

#include <utility>

#include "framework/tween/tween_callbacks.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

/// A delegater that switches a scene object on or off when the tween completes.
struct TweenActivator final : ITweenComplete {
  TweenActivator(platform::Ref<platform::SceneObject> obj, bool active)
      : obj(std::move(obj)), active(active) {}

  void OnTweenComplete(STweenState& /*state*/) override { obj->SetActive(active); }

  platform::Ref<platform::SceneObject> obj;
  bool active;
};

}  // namespace ZAvedureve
