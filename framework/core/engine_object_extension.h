#pragma once

#include "platform/scene/engine_object.h"

/// The one switch that counts as an object's on and off: active for a scene object or a transform,
/// interactable for a canvas group, enabled for any other behaviour. Whatever has none, or is not
/// live, reads false and ignores a change.
namespace ZAvedureve::EngineObjectExtension {

bool IsComplexActiveSelf(const platform::Ref<platform::EngineObject>& object);
void SetComplexActiveSelf(const platform::Ref<platform::EngineObject>& object, bool enable);

}  // namespace ZAvedureve::EngineObjectExtension
