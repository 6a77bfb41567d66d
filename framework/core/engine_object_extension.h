#pragma once

#include "platform/scene/engine_object.h"

/// The one switch that counts as an object's on and off: active for a scene object or a transform,
/// interactable for a canvas group, enabled for any other behaviour. Whatever has none, or is not
/// live, reads false and ignores a change.
namespace ZAvedureve::EngineObjectExtension {

using platform::EngineObject;
using platform::Ref;

bool IsComplexActiveSelf(const Ref<EngineObject>& object);
void SetComplexActiveSelf(const Ref<EngineObject>& object, bool enable);

}  // namespace ZAvedureve::EngineObjectExtension
