#pragma once

#include <vector>

#include "framework/core/component_helper.h"
#include "framework/core/waits.h"
#include "platform/graphics/renderer.h"

namespace ZAvedureve::ComponentExtempsion {

using platform::Behaviour;
using platform::Component;
using platform::Destroy;
using platform::EngineObject;
using platform::Inactive;
using platform::Ref;
using platform::Renderer;
using platform::SceneMember;
using platform::SceneObject;

using namespace ComponentLookup;
using ComponentHelper::FindObjectsOfTypeFromRoots;
using Waits::Wait;

inline void ToggleEnable(const Ref<Behaviour>& behaviour) {
  behaviour->SetEnabled(!behaviour->IsEnabled());
}

/// Of a scene object, or of a component's.
inline void ToggleActive(const Ref<SceneMember>& member) {
  SceneObject& object = *member->GetSceneObject();
  object.SetActive(!object.IsActiveSelf());
}

/// An item that is not live is an error.
template <std::derived_from<Behaviour> T>
void SetEnabled(const std::vector<Ref<T>>& behaviours, bool enabled) {
  for (std::size_t at = 0; at < behaviours.size(); ++at) behaviours[at]->SetEnabled(enabled);
}

/// Every `T` on the object and below it; inactive objects are reached only when enabling.
template <std::derived_from<Behaviour> T>
void SetEnableChildren(const Ref<Component>& component, bool enable) {
  const Inactive inactive = enable ? Inactive::Include : Inactive::Skip;
  SetEnabled<T>(GetComponentsInChildrenList<T>(component, inactive), enable);
}

template <std::derived_from<Renderer> T>
void SetEnableChildrenRenderer(const Ref<Component>& component, bool enable) {
  SetEnableChildren<T>(component, enable);
}

/// The components on the object and below it, not their scene objects.
template <class T>
void DestroyChildren(const Ref<Component>& component, Inactive inactive) {
  for (const Ref<T>& found : GetComponentsInChildrenList<T>(component, inactive)) {
    Destroy(found.template As<EngineObject>());
  }
}

}  // namespace ZAvedureve::ComponentExtempsion
