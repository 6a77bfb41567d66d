#pragma once

#include <vector>

#include "framework/core/component_helper.h"
#include "framework/core/waits.h"
#include "platform/graphics/renderer.h"

namespace ZAvedureve::ComponentExtempsion {

using namespace ComponentLookup;
using ComponentHelper::FindObjectsOfTypeFromRoots;
using Waits::Wait;

inline void ToggleEnable(const platform::Ref<platform::Behaviour>& behaviour) {
  behaviour->SetEnabled(!behaviour->IsEnabled());
}

/// Of a scene object, or of a component's.
inline void ToggleActive(const platform::Ref<platform::SceneMember>& member) {
  platform::SceneObject& object = *member->GetSceneObject();
  object.SetActive(!object.IsActiveSelf());
}

/// An item that is not live is an error.
template <std::derived_from<platform::Behaviour> T>
void SetEnabled(const std::vector<platform::Ref<T>>& behaviours, bool enabled) {
  for (std::size_t at = 0; at < behaviours.size(); ++at) behaviours[at]->SetEnabled(enabled);
}

/// Every `T` on the object and below it; inactive objects are reached only when enabling.
template <std::derived_from<platform::Behaviour> T>
void SetEnableChildren(const platform::Ref<platform::Component>& component, bool enable) {
  const platform::Inactive inactive =
      enable ? platform::Inactive::Include : platform::Inactive::Skip;
  SetEnabled<T>(GetComponentsInChildrenList<T>(component, inactive), enable);
}

template <std::derived_from<platform::Renderer> T>
void SetEnableChildrenRenderer(const platform::Ref<platform::Component>& component, bool enable) {
  SetEnableChildren<T>(component, enable);
}

/// The components on the object and below it, not their scene objects.
template <class T>
void DestroyChildren(const platform::Ref<platform::Component>& component,
                     platform::Inactive inactive) {
  for (const platform::Ref<T>& found : GetComponentsInChildrenList<T>(component, inactive)) {
    platform::Destroy(found.template As<platform::EngineObject>());
  }
}

}  // namespace ZAvedureve::ComponentExtempsion
