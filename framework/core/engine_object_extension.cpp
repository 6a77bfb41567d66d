/*
 * Picks the switch by trying casts in a fixed order: scene object or transform, canvas group, then
 * behaviour. The reader and the writer must keep the same order, or one would report a switch that
 * the other does not set.
 */
#include "framework/core/engine_object_extension.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_group.h"

namespace ZAvedureve::EngineObjectExtension {

using platform::Behaviour;
using platform::CanvasGroup;
using platform::EngineObject;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;

namespace {

Ref<SceneObject> SceneObjectMeantBy(const Ref<EngineObject>& object) {
  // A cast that does not fit gives an empty reference, which sends the callers on to their next
  // case.
  const Ref<Transform> transform = object.As<Transform>();
  return transform ? transform->GetSceneObject() : object.As<SceneObject>();
}

}  // namespace

bool IsComplexActiveSelf(const Ref<EngineObject>& object) {
  if (const auto sceneObject = SceneObjectMeantBy(object)) return sceneObject->IsActiveSelf();
  // Tested before Behaviour, since a canvas group would otherwise be switched by its enabled
  // state.
  if (const auto group = object.As<CanvasGroup>()) return group->IsInteractable();
  const auto behaviour = object.As<Behaviour>();
  return behaviour && behaviour->IsEnabled();
}

void SetComplexActiveSelf(const Ref<EngineObject>& object, bool enable) {
  if (const auto sceneObject = SceneObjectMeantBy(object)) {
    sceneObject->SetActive(enable);
  } else if (const auto group = object.As<CanvasGroup>()) {
    group->SetInteractable(enable);
  } else if (const auto behaviour = object.As<Behaviour>()) {
    behaviour->SetEnabled(enable);
  }
}

}  // namespace ZAvedureve::EngineObjectExtension
