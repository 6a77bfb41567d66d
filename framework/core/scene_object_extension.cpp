/*
 * Switches scene objects on and off, singly, by list or by parent, and clones them into place. The
 * list forms pass each item to TrySetActive, which skips what is not live, because callbacks run
 * in between and may destroy objects or change the list.
 */
#include "framework/core/scene_object_extension.h"

#include "platform/base/error.h"
#include "platform/scene/clone.h"

namespace ZAvedureve::SceneObjectExtension {

using platform::OutOfRangeError;
using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

void TrySetActive(const Ref<SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(const std::vector<Ref<SceneObject>>& objects, bool active, int offset) {
  if (offset < 0) throw OutOfRangeError("The offset is negative");
  // The size is read anew at each step, since a callback may shrink the list.
  for (int at = offset; at < std::ssize(objects); ++at) TrySetActive(objects[at], active);
}

void SetActive(const std::vector<Ref<SceneObject>>& objects, int index) {
  // Index 1 of three items gives off, on, off; an index outside the list, such as -1, switches all
  // off.
  for (int at = 0; at < std::ssize(objects); ++at) TrySetActive(objects[at], at == index);
}

void SetActiveChildren(const Ref<SceneObject>& object, bool active) {
  // The children are gathered in a pooled list first, and the walk goes over that list.
  SetSceneObjectActive(ListPool<Ref<Transform>>::Take(object->GetTransform()->Children()), active);
}

void ReActive(const Ref<SceneObject>& object) {
  // The callbacks may change the caller's variable, or destroy the object.
  SceneObject& target = *object;
  target.SetActive(false);
  // Tested again, because the callbacks of the first step may have destroyed the object.
  TrySetActive(&target, true);
}

Ref<SceneObject> InstantiateEx(const Ref<SceneObject>& original, const Ref<SceneObject>& parent,
                               Vector3 position, Quaternion rotation,
                               std::optional<std::string> name) {
  Ref<SceneObject> clone = Clone(original);
  const Ref<Transform> transform = clone->GetTransform();
  if (parent) {
    // The parent comes first, because the local values below are relative to it.
    transform->SetParent(parent->GetTransform());
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(Vector3::One());
  } else {
    transform->SetPositionAndRotation(position, rotation);
  }
  // An empty text counts as a name and is set; only a missing one leaves the clone's name alone.
  if (name) clone->SetName(std::move(*name));
  return clone;
}

}  // namespace ZAvedureve::SceneObjectExtension
