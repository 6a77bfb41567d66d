#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/component_lookup.h"

/// The forms that take a list skip items that are not live, and allow the callbacks that they set
/// off to change the list.
namespace ZAvedureve::SceneObjectExtension {

using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

using namespace ComponentLookup;

/// Does nothing for an object that is not live.
void TrySetActive(const Ref<SceneObject>& object, bool active);

/// The items from `offset` on; a negative one raises OutOfRangeError.
void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active, int offset = 0);
/// The item at `index` on, if there is one, and all others off.
void SetActive(const std::vector<Ref<SceneObject>>& objects, int index);

template <class T>
void SetSceneObjectActive(const std::vector<Ref<T>>& components, bool active) {
  for (std::size_t at = 0; at < components.size(); ++at) {
    if (components[at]) TrySetActive(components[at]->GetSceneObject(), active);
  }
}

/// The direct children.
void SetActiveChildren(const Ref<SceneObject>& object, bool active);

/// Off and on again.
void ReActive(const Ref<SceneObject>& object);

/// A clone with this local pose and a scale of one under `parent`; without a parent, with this
/// world pose and the original's scale.
Ref<SceneObject> InstantiateEx(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                               Vector3 position, Quaternion rotation,
                               std::optional<std::string> name = {});

using platform::Destroy;

}  // namespace ZAvedureve::SceneObjectExtension
