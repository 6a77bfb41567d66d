/*
 * Wraps the component queries of a scene member in two styles. The list forms borrow a vector from
 * ListPool, let the query fill it and pass it to the caller, whose scope gives it back. The Take
 * forms write through a reference to a variable that the caller owns, so nothing is borrowed. The
 * defaults differ too: the list forms for children and parents include inactive objects, the Take
 * forms that accept the setting skip them.
 */
#pragma once

#include <vector>

#include "framework/core/collection_pool.h"
#include "platform/scene/scene_object.h"

/// The look-ups that SceneObjectExtension and ComponentExtempsion share. The Take forms store what
/// they find in the caller's variable and return it; a list is cleared first.
namespace ZAvedureve::ComponentLookup {

template <class T>
platform::Ref<T> GetComponentOrAdd(const platform::Ref<platform::SceneMember>& owner) {
  const platform::Ref<T> found = owner->GetComponent<T>();
  // AddComponent runs only when the look-up came back empty, so a second call finds the component
  // that the first one added.
  return found ? found : owner->GetSceneObject()->AddComponent<T>();
}

template <class T>
PList<platform::Ref<T>> GetComponentsList(const platform::Ref<platform::SceneMember>& owner) {
  auto found = ListPool<platform::Ref<T>>::Take();
  owner->GetComponents(found);
  // Whether the return is elided or goes through Pooled's move, which marks its source as
  // disposed, the storage goes back to the pool just once.
  return found;
}

template <class T>
PList<platform::Ref<T>> GetComponentsInChildrenList(
    const platform::Ref<platform::SceneMember>& owner,
    platform::Inactive inactive = platform::Inactive::Include) {
  // Take removes the list from the pool, so a nested call for the same T gets another one while
  // this is in use.
  auto found = ListPool<platform::Ref<T>>::Take();
  owner->GetComponentsInChildren(found, inactive);
  return found;
}

template <class T>
PList<platform::Ref<T>> GetComponentsInParentList(
    const platform::Ref<platform::SceneMember>& owner,
    platform::Inactive inactive = platform::Inactive::Include) {
  auto found = ListPool<platform::Ref<T>>::Take();
  owner->GetComponentsInParent(found, inactive);
  return found;
}

template <class T>
platform::Ref<T>& TakeComponent(const platform::Ref<platform::SceneMember>& owner,
                                platform::Ref<T>& variable) {
  // Overwrites the variable even when nothing is found, so an earlier component is not left in it.
  return variable = owner->GetComponent<T>();
}

/// Leaves a variable alone that holds a live component.
template <class T>
platform::Ref<T>& TakeComponentOnlyEmpty(const platform::Ref<platform::SceneMember>& owner,
                                         platform::Ref<T>& variable) {
  // Only the variable is tested, not whose component it holds: a live one that belongs to another
  // owner stays.
  return variable ? variable : TakeComponent(owner, variable);
}

template <class T>
platform::Ref<T>& TakeComponentOrAdd(const platform::Ref<platform::SceneMember>& owner,
                                     platform::Ref<T>& variable) {
  return variable = GetComponentOrAdd<T>(owner);
}

template <class T>
platform::Ref<T>& TakeComponentInChildren(const platform::Ref<platform::SceneMember>& owner,
                                          platform::Ref<T>& variable,
                                          platform::Inactive inactive = platform::Inactive::Skip) {
  return variable = owner->GetComponentInChildren<T>(inactive);
}

template <class T>
platform::Ref<T>& TakeComponentInParent(const platform::Ref<platform::SceneMember>& owner,
                                        platform::Ref<T>& variable) {
  return variable = owner->GetComponentInParent<T>();
}

template <class T>
std::vector<platform::Ref<T>>& TakeComponents(const platform::Ref<platform::SceneMember>& owner,
                                              std::vector<platform::Ref<T>>& variable) {
  // The query fills the caller's own vector, and the reference returned is to that same vector, so
  // it lasts only as long as the variable does.
  owner->GetComponents(variable);
  return variable;
}

template <class T>
std::vector<platform::Ref<T>>& TakeComponentsInChildren(
    const platform::Ref<platform::SceneMember>& owner, std::vector<platform::Ref<T>>& variable,
    platform::Inactive inactive = platform::Inactive::Skip) {
  owner->GetComponentsInChildren(variable, inactive);
  return variable;
}

template <class T>
std::vector<platform::Ref<T>>& TakeComponentsInParent(
    const platform::Ref<platform::SceneMember>& owner, std::vector<platform::Ref<T>>& variable,
    platform::Inactive inactive = platform::Inactive::Skip) {
  owner->GetComponentsInParent(variable, inactive);
  return variable;
}

}  // namespace ZAvedureve::ComponentLookup
