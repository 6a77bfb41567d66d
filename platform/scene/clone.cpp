/*
 * Clones an asset through its own Duplicate, and a scene object on a stage: the whole hierarchy is
 * built and paired first, and only then is data copied, so references to later siblings or
 * children already have their counterparts.
 */
#include "platform/scene/clone.h"

#include "platform/scene/asset.h"
#include "platform/scene/scene_data_copier.h"
#include "platform/scene/stage.h"

namespace platform {
namespace {

SceneObject& CopyStructure(const SceneObject& original, Transform* parent, Stage& stage,
                           SceneDataCopier& copier) {
  const Transform& transform = *original.GetTransform();
  const auto kind = transform.AsRect() ? TransformKind::Rect : TransformKind::Plain;
  SceneObject& copy = stage.Create(original.Name(), kind, parent);
  copier.Pair(original, copy);
  for (const Component* component : original.Components()) {
    // The new object already has its transform, which is paired here instead of being added again.
    copier.Pair(*component, component == &transform ? *copy.GetTransform()
                                                    : *copy.AddComponent(component->GetType()));
  }
  for (const Transform* child : transform.Children()) {
    CopyStructure(*child->GetSceneObject(), copy.GetTransform().Get(), stage, copier);
  }
  return copy;
}

}  // namespace

Ref<EngineObject> detail::CloneObject(const EngineObject& original, const Ref<Transform>& parent) {
  if (const auto* asset = dynamic_cast<const Asset*>(&original)) return asset->Duplicate();

  Stage stage;
  SceneDataCopier copier;
  const SceneObject& root = *dynamic_cast<const SceneMember&>(original).GetSceneObject();
  CopyStructure(root, nullptr, stage, copier).SetName(root.Name() + " (clone)");
  copier.CopyAll();
  // For a component, the root above is its scene object, while this finds the component's own
  // copy.
  Ref<EngineObject> result = copier.CopyOf(&original);
  stage.Publish(parent);
  return result;
}

}  // namespace platform
