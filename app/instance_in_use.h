#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace Tavo::Vazodez {

/// The `main` of a component `T` whose base class is not the framework's singleton.
template <class T>
class InstanceInUse {
 public:
  /// The one that is held or, when that is not live, the first active one; null without any.
  static platform::Ref<T> Get() {
    platform::Ref<T>& held = platform::Engine::State<InstanceInUse>().held_;
    if (!held) held = platform::Scenes::FindFirst<T>();
    return held;
  }

  static void Set(platform::Ref<T> instance) {
    platform::Engine::State<InstanceInUse>().held_ = std::move(instance);
  }

 private:
  platform::Ref<T> held_;
};

}  // namespace Tavo::Vazodez
