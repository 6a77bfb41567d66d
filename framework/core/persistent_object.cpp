/*
 * Creates a named scene object that survives scene loads.
 */
#include "framework/core/persistent_object.h"

#include "framework/core/s_log.h"

namespace ZAvedureve {

using platform::Ref;
using platform::SceneObject;

Ref<SceneObject> CreatePersistentObject(std::string name) {
  Ref<SceneObject> object = SceneObject::Create(std::move(name));
  // The Ctx form clears the shared logger's context afterwards, so no ref to the object stays
  // there.
  SLog::DebugCtx(object, "Create SceneObject " + object->Name());
  object->KeepAcrossLoads();
  return object;
}

}  // namespace ZAvedureve
