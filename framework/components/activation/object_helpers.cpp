#include "framework/components/activation/object_helpers.h"

#include "framework/core/component_extempsion.h"
#include "framework/core/transform_extension.h"

namespace ZAvedureve {

using platform::Destroy;
using platform::Keep;
using platform::Transform;
using platform::TypeBuilder;

void SceneObjectHelper::Describe(TypeBuilder<SceneObjectHelper>& type) {
  type.Base<SBehaviour>()
      .Method("ToggleActive", &SceneObjectHelper::ToggleActive)
      .Method("DestroyChildren", &SceneObjectHelper::DestroyChildren)
      .Method("DestroyMe", &SceneObjectHelper::DestroyMe);
}

void SceneObjectHelper::ToggleActive() { ComponentExtempsion::ToggleActive(this); }

void SceneObjectHelper::DestroyChildren() { TransformExtension::DestroyChildren(GetTransform()); }

void SceneObjectHelper::DestroyMe() { Destroy(GetSceneObject()); }

void MoveTransform::Describe(TypeBuilder<MoveTransform>& type) {
  type.Base<SBehaviour>()
      .Field("target", &MoveTransform::target)
      .Field("localPosition", &MoveTransform::localPosition)
      .Field("localRotation", &MoveTransform::localRotation)
      .Field("localScale", &MoveTransform::localScale);
}

void MoveTransform::OnReset() {
  localPosition = GetTransform()->LocalPosition();
  localRotation = GetTransform()->LocalEulerAngles();
  localScale = GetTransform()->LocalScale();
}

void MoveTransform::OnCreate() {
  Destroy(this);
  if (!target) return;
  Transform& own = *GetTransform();
  own.SetParent(target, Keep::LocalPose);
  own.SetLocalPosition(localPosition);
  own.SetLocalEulerAngles(localRotation);
  own.SetLocalScale(localScale);
}

}  // namespace ZAvedureve
