/*
 * Turns objects by the position or rotation of a camera or another transform, whenever the base
 * class calls OnReposition. Most work from a direction, which Along turns into a rotation with the
 * offset added, while the 2D mode copies the camera's rotation instead. The trackers that use a
 * camera leave the transform untouched when EyeOf gives null.
 */
#include "framework/components/trackers/facing_trackers.h"

#include <algorithm>

namespace ZAvedureve {

using platform::Camera;
using platform::Length;
using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::TypeBuilder;
using platform::Vector3;

namespace {

// The offset is multiplied on the right, so it turns about the axes of the object once it faces
// `direction`: {0, 180, 0} makes it show its back.
Quaternion Along(Vector3 direction, Vector3 offset) {
  return Quaternion::LookRotation(direction) * Quaternion::FromEuler(offset);
}

/// The transform of `wanted`, or else of the main camera; null without a main camera.
const Transform* EyeOf(const Ref<Camera>& wanted) {
  const Ref<Camera> main = Camera::Main();
  return main ? (wanted ? wanted : main)->GetTransform().Get() : nullptr;
}

}  // namespace

void Billboard::Describe(TypeBuilder<Billboard>& type) {
  type.Base<AbsTracker>().Field("offset", &Billboard::offset);
}

void Billboard::OnReposition() {
  if (const Transform* eye = EyeOf(nullptr)) {
    // Runs from the camera to the object, opposite to the other trackers here, so forward points
    // away from the viewer.
    GetTransform()->SetRotation(Along(GetTransform()->Position() - eye->Position(), offset));
  }
}

void LookAtCamera::Describe(TypeBuilder<LookAtCamera>& type) {
  type.Base<AbsTracker>()
      .Field("_target", &LookAtCamera::_target)
      .Field("_offset", &LookAtCamera::_offset)
      .Field("onlyY", &LookAtCamera::onlyY)
      .Field("useLocal", &LookAtCamera::useLocal)
      .Field("use2D", &LookAtCamera::use2D);
}

void LookAtCamera::OnReset() {
  if (rectTransform()) use2D = true;
}

void LookAtCamera::OnReposition() {
  const Transform* eye = EyeOf(_target);
  if (!eye) return;
  Transform& own = *GetTransform();
  // Copying the rotation keeps the object parallel to the camera's view plane, wherever it stands.
  if (use2D) {
    const Quaternion offset = Quaternion::FromEuler(_offset);
    if (useLocal) {
      own.SetLocalRotation(eye->LocalRotation() * offset);
    } else {
      own.SetRotation(eye->Rotation() * offset);
    }
  } else {
    const Vector3 direction = eye->Position() - own.Position();
    if (useLocal) {
      LookInParent(Normalized(direction));
    } else {
      LookInWorld(direction);
    }
  }
}

void LookAtCamera::LookInWorld(Vector3 direction) {
  if (onlyY) direction.y = 0;
  // After flattening, {3, 4, 0} is {3, 0, 0}, but a camera straight above leaves zero, which has
  // no heading, so the old rotation stays.
  if (!onlyY || !IsNearZero(direction)) GetTransform()->SetRotation(Along(direction, _offset));
}

void LookAtCamera::LookInParent(Vector3 direction) {
  if (direction == Vector3::Zero()) return;
  // Brings the world direction into the parent's space, so onlyY flattens along the parent's up
  // axis, not the world's. The direction has length 1 here, so the near-zero test below depends on
  // the angle and not on the distance.
  Vector3 local = GetTransform()->Parent()->Rotation().Inverse() * direction;
  if (onlyY) local.y = 0;
  GetTransform()->SetLocalRotation(Along(IsNearZero(local) ? Vector3::Forward() : local, _offset));
}

void LookAtCameraAndScale::Describe(TypeBuilder<LookAtCameraAndScale>& type) {
  type.Base<AbsTracker>()
      .Field("_target", &LookAtCameraAndScale::_target)
      .Field("_offset", &LookAtCameraAndScale::_offset)
      .Field("_scale", &LookAtCameraAndScale::_scale)
      .Field("_minScale", &LookAtCameraAndScale::_minScale);
}

void LookAtCameraAndScale::OnReset() {
  if (!rectTransform()) return;
  // A UI element is measured in pixels, and is read from behind its forward axis.
  _offset = {0, 180, 0};
  _scale = 0.001f;
}

void LookAtCameraAndScale::OnReposition() {
  const Transform* eye = EyeOf(_target);
  if (!eye) return;
  Transform& own = *GetTransform();
  const Vector3 direction = eye->Position() - own.Position();
  own.SetRotation(Along(IsNearZero(direction) ? Vector3::Forward() : direction, _offset));
  // Growing with distance keeps the apparent size about the same. With a _scale of 0.001, a
  // distance of 10 gives 0.01, and a _minScale of 0.02 would raise that to 0.02.
  own.SetLocalScale(Vector3::One() * std::max(_scale * Length(direction), _minScale));
}

void LookAtTransform::Describe(TypeBuilder<LookAtTransform>& type) {
  type.Base<AbsTracker>()
      .Field("_target", &LookAtTransform::_target)
      .Field("_offset", &LookAtTransform::_offset);
}

void LookAtTransform::OnReposition() {
  // Both positions are in world space, and `_target` must be set before this runs.
  GetTransform()->SetRotation(Along(_target->Position() - GetTransform()->Position(), _offset));
}

}  // namespace ZAvedureve
