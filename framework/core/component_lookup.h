#pragma once

#include <vector>

#include "framework/core/collection_pool.h"
#include "platform/scene/scene_object.h"

/// The look-ups that SceneObjectExtension and ComponentExtempsion share. The Take forms store what
/// they find in the caller's variable and return it; a list is cleared first.
namespace ZAvedureve::ComponentLookup {

using platform::Inactive;
using platform::Ref;
using platform::SceneMember;

template <class T>
Ref<T> GetComponentOrAdd(const Ref<SceneMember>& owner) {
  const Ref<T> found = owner->GetComponent<T>();
  return found ? found : owner->GetSceneObject()->AddComponent<T>();
}

template <class T>
PList<Ref<T>> GetComponentsList(const Ref<SceneMember>& owner) {
  auto found = ListPool<Ref<T>>::Take();
  owner->GetComponents(found);
  return found;
}

template <class T>
PList<Ref<T>> GetComponentsInChildrenList(const Ref<SceneMember>& owner,
                                          Inactive inactive = Inactive::Include) {
  auto found = ListPool<Ref<T>>::Take();
  owner->GetComponentsInChildren(found, inactive);
  return found;
}

template <class T>
PList<Ref<T>> GetComponentsInParentList(const Ref<SceneMember>& owner,
                                        Inactive inactive = Inactive::Include) {
  auto found = ListPool<Ref<T>>::Take();
  owner->GetComponentsInParent(found, inactive);
  return found;
}

template <class T>
Ref<T>& TakeComponent(const Ref<SceneMember>& owner, Ref<T>& variable) {
  return variable = owner->GetComponent<T>();
}

/// Leaves a variable alone that holds a live component.
template <class T>
Ref<T>& TakeComponentOnlyEmpty(const Ref<SceneMember>& owner, Ref<T>& variable) {
  return variable ? variable : TakeComponent(owner, variable);
}

template <class T>
Ref<T>& TakeComponentOrAdd(const Ref<SceneMember>& owner, Ref<T>& variable) {
  return variable = GetComponentOrAdd<T>(owner);
}

template <class T>
Ref<T>& TakeComponentInChildren(const Ref<SceneMember>& owner, Ref<T>& variable,
                                Inactive inactive = Inactive::Skip) {
  return variable = owner->GetComponentInChildren<T>(inactive);
}

template <class T>
Ref<T>& TakeComponentInParent(const Ref<SceneMember>& owner, Ref<T>& variable) {
  return variable = owner->GetComponentInParent<T>();
}

template <class T>
std::vector<Ref<T>>& TakeComponents(const Ref<SceneMember>& owner, std::vector<Ref<T>>& variable) {
  owner->GetComponents(variable);
  return variable;
}

template <class T>
std::vector<Ref<T>>& TakeComponentsInChildren(const Ref<SceneMember>& owner,
                                              std::vector<Ref<T>>& variable,
                                              Inactive inactive = Inactive::Skip) {
  owner->GetComponentsInChildren(variable, inactive);
  return variable;
}

template <class T>
std::vector<Ref<T>>& TakeComponentsInParent(const Ref<SceneMember>& owner,
                                            std::vector<Ref<T>>& variable,
                                            Inactive inactive = Inactive::Skip) {
  owner->GetComponentsInParent(variable, inactive);
  return variable;
}

}  // namespace ZAvedureve::ComponentLookup
