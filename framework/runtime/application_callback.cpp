#include "framework/runtime/application_callback.h"

#include "framework/core/persistent_object.h"

namespace ZAvedureve {

using platform::HideFlags;
using platform::Ref;
using platform::SceneObject;

void ApplicationCallback::Initialize() {
  const Ref<SceneObject> object = CreatePersistentObject("ApplicationCallback");
  object->hideFlags = HideFlags::HideInHierarchy;
  object->AddComponent<ApplicationCallback>();
}

}  // namespace ZAvedureve
