#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace ZAvedureve {

using platform::Ref;
using platform::SceneObject;

/// How the framework makes an object of its own on demand: announced in the log, and kept across
/// scene loads.
Ref<SceneObject> CreatePersistentObject(std::string name);

}  // namespace ZAvedureve
