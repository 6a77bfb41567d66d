#pragma once

#include <string>

#include "platform/scene/scene_object.h"

namespace ZAvedureve {

/// How the framework makes an object of its own on demand: announced in the log, and kept across
/// scene loads.
platform::Ref<platform::SceneObject> CreatePersistentObject(std::string name);

}  // namespace ZAvedureve
