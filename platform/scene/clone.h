#pragma once

#include "platform/scene/engine_object.h"
#include "platform/scene/transform.h"

namespace platform {
namespace detail {

Ref<EngineObject> CloneObject(const EngineObject& original, const Ref<Transform>& parent);

}  // namespace detail

/// Copies a scene object with its components and descendants, or an asset. A component is cloned
/// with its whole scene object, and its own copy is returned.
///
/// Saved members are copied, and references inside the original become references inside the copy.
/// The copy is named "Name (clone)", keeps the local pose under `parent` or at the root of the
/// active scene, and is complete before any of its callbacks runs.
template <class T>
Ref<T> Clone(const Ref<T>& original, const Ref<Transform>& parent = nullptr) {
  return detail::CloneObject(*original, parent).template As<T>();
}

}  // namespace platform
