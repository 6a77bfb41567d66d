#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "framework/core/component_lookup.h"

namespace ZAvedureve {

/// What a search does with a root object that has hide flags, and with all below it.
enum class HiddenRoots { Skip, Include };

namespace ComponentHelper {

/// A marker in the persistent scene, made whenever there is none.
platform::Ref<platform::SceneObject> dontDestroyScene();

/// The roots of the loaded scene and then of the persistent one.
std::vector<platform::Ref<platform::SceneObject>> AllRoots(HiddenRoots hidden);

/// Appends every `T` under those roots.
template <class T>
void FindObjectsOfTypeFromRoots(std::vector<platform::Ref<T>>& result,
                                platform::Inactive inactive = platform::Inactive::Include,
                                HiddenRoots hidden = HiddenRoots::Skip) {
  for (const platform::Ref<platform::SceneObject>& root : AllRoots(hidden)) {
    const auto found = ComponentLookup::GetComponentsInChildrenList<T>(root, inactive);
    result.insert(result.end(), found.begin(), found.end());
  }
}

template <class T>
std::vector<platform::Ref<T>> FindObjectsOfTypeFromRoots(
    platform::Inactive inactive = platform::Inactive::Include,
    HiddenRoots hidden = HiddenRoots::Skip) {
  std::vector<platform::Ref<T>> result;
  FindObjectsOfTypeFromRoots(result, inactive, hidden);
  return result;
}

/// A root of the loaded scene by name, or an object by a path whose first name stands for any root.
platform::Ref<platform::SceneObject> FindIncludeInactive(std::string_view path);

/// Destroys at once the roots of the loaded scene for which `callback` is true or empty.
void DestroyAllSceneObjects(
    const std::function<bool(const platform::Ref<platform::SceneObject>&)>& callback = nullptr);

}  // namespace ComponentHelper
}  // namespace ZAvedureve
