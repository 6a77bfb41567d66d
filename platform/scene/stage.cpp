/*
 * Puts objects together in a scene of its own, then moves its roots into the active scene or under
 * a parent.
 */
#include "platform/scene/stage.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/rect_transform.h"

namespace platform {

Stage::~Stage() { scene_.DestroyRoots(); }

SceneObject& Stage::Create(std::string name, TransformKind kind, Transform* parent) {
  return SceneObject::CreateIn(scene_, parent, std::move(name), kind);
}

void Stage::Publish(const Ref<Transform>& parent) {
  Transform* const newParent = parent.Get();
  if (newParent && newParent->GetSceneObject()->IsBeingDestroyed()) return;
  // A copy, because each Link takes its root out of `scene_.roots_`.
  const std::vector<Transform*> roots = scene_.roots_;
  for (Transform* root : roots) {
    root->Link(newParent, Scenes::Active());
    if (RectTransform* rect = root->AsRect()) rect->UpdateRect();
  }
  // Waits until all roots are linked, so that callbacks find the whole group in place.
  Lifecycle::RefreshActivity(roots);
  if (newParent) Lifecycle::Notify(*newParent, Notice::ChildrenChanged);
}

}  // namespace platform
