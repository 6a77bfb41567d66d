#pragma once

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// Operations on its object, for events to call.
class SceneObjectHelper : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<SceneObjectHelper>& type);

  void ToggleActive();
  /// Both take effect at the end of the frame.
  void DestroyChildren();
  void DestroyMe();
};

/// At creation, moves its object under the target, if there is one, and then removes itself.
class MoveTransform : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<MoveTransform>& type);

  void OnReset() override;

  platform::Ref<platform::Transform> target;
  /// The pose to take there; the rotation is in Euler degrees.
  platform::Vector3 localPosition, localRotation, localScale = platform::Vector3::One();

 protected:
  void OnCreate() override;
};

}  // namespace ZAvedureve
