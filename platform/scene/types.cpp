/*
 * Registers the transforms, the animator, the colliders, the wheel, the rigid body and the cloth
 * in one call.
 */
#include "platform/scene/types.h"

#include "platform/scene/animator.h"
#include "platform/scene/physics.h"
#include "platform/scene/rect_transform.h"

namespace platform {

void RegisterSceneTypes() {
  RegisterTypes<Transform, RectTransform, Animator, BoxCollider, SphereCollider, CapsuleCollider,
                WheelCollider, Rigidbody, Cloth>();
}

}  // namespace platform
