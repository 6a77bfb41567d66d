#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/component_lookup.h"

/// The forms that take a list skip items that are not live, and allow the callbacks that they set
/// off to change the list.
namespace ZAvedureve::SceneObjectExtension {

using namespace ComponentLookup;

/// Does nothing for an object that is not live.
void TrySetActive(const platform::Ref<platform::SceneObject>& object, bool active);

/// The items from `offset` on; a negative one raises OutOfRangeError.
void SetActive(const std::vector<platform::Ref<platform::SceneObject>>& objects, bool active,
               int offset = 0);
/// The item at `index` on, if there is one, and all others off.
void SetActive(const std::vector<platform::Ref<platform::SceneObject>>& objects, int index);

template <class T>
void SetSceneObjectActive(const std::vector<platform::Ref<T>>& components, bool active) {
  for (std::size_t at = 0; at < components.size(); ++at) {
    if (components[at]) TrySetActive(components[at]->GetSceneObject(), active);
  }
}

/// The direct children.
void SetActiveChildren(const platform::Ref<platform::SceneObject>& object, bool active);

/// Off and on again.
void ReActive(const platform::Ref<platform::SceneObject>& object);

/// A clone with this local pose and a scale of one under `parent`; without a parent, with this
/// world pose and the original's scale.
platform::Ref<platform::SceneObject> InstantiateEx(
    const platform::Ref<platform::SceneObject>& original,
    const platform::Ref<platform::SceneObject>& parent, platform::Vector3 position,
    platform::Quaternion rotation, std::optional<std::string> name = {});

}  // namespace ZAvedureve::SceneObjectExtension
