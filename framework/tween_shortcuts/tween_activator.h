#pragma once

#include <utility>

#include "framework/tween/tween_callbacks.h"
#include "platform/scene/scene_object.h"

namespace ZAvedureve {

using platform::Ref;
using platform::SceneObject;

/// A delegater that switches a scene object on or off when the tween completes.
struct TweenActivator final : ITweenComplete {
  TweenActivator(Ref<SceneObject> obj, bool active) : obj(std::move(obj)), active(active) {}

  void OnTweenComplete(STweenState& /*state*/) override { obj->SetActive(active); }

  Ref<SceneObject> obj;
  bool active;
};

}  // namespace ZAvedureve
