#pragma once

#include "app/prelude.h"
#include "platform/scene/engine.h"
#include "platform/scene/scenes.h"

namespace Tavo::Vazodez {

/// The `main` of a component `T` whose base class is not the framework's singleton.
template <class T>
class InstanceInUse {
 public:
  /// The one that is held or, when that is not live, the first active one; null without any.
  static Ref<T> Get() {
    Ref<T>& held = Engine::State<InstanceInUse>().held_;
    if (!held) held = Scenes::FindFirst<T>();
    return held;
  }

  static void Set(Ref<T> instance) { Engine::State<InstanceInUse>().held_ = std::move(instance); }

 private:
  Ref<T> held_;
};

}  // namespace Tavo::Vazodez
