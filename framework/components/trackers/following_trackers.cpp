/*
 * Copies the position, rotation, scale or size of a target onto the tracker's own object, with an
 * offset added where there is one. Each OnReposition reads the target afresh and writes the result
 * straight to the object, so that a moved target is followed at the next call. Axis flags go
 * through Pick, which takes each axis from one of two vectors. Two trackers also keep something
 * between calls: a camera tracker its offset as a quaternion, and a size tracker the size it last
 * applied.
 */
#include "framework/components/trackers/following_trackers.h"

#include <array>

#include "framework/core/math_extensions.h"

namespace ZAvedureve {

using platform::Axis;
using platform::Camera;
using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::TypeBuilder;
using platform::Vector2;
using platform::Vector3;

namespace {

/// On each axis `tracked` where the flag is set, else `other`.
Vector3 Pick(std::array<bool, 3> flags, Vector3 tracked, Vector3 other) {
  // With flags {true, false, true}, a tracked (1, 2, 3) and an other of (7, 8, 9) give (1, 8, 3).
  return {flags[0] ? tracked.x : other.x, flags[1] ? tracked.y : other.y,
          flags[2] ? tracked.z : other.z};
}

}  // namespace

void PositionTracker::Describe(TypeBuilder<PositionTracker>& type) {
  using Self = PositionTracker;
  // The two positions are registered by getter and setter, as they are read from the transforms
  // and have no field behind them.
  type.Base<AbsTracker>()
      .Field("_target", &Self::_target)
      .Field("_offset", &Self::_offset)
      .Field("_useLocal", &Self::_useLocal)
      .Field("_trackX", &Self::_trackX)
      .Field("_trackY", &Self::_trackY)
      .Field("_trackZ", &Self::_trackZ)
      .Property("MyPosition", &Self::MyPosition, &Self::SetMyPosition)
      .Property("TargetPosition", &Self::TargetPosition, &Self::SetTargetPosition);
}

void PositionTracker::OnReposition() {
  // The offset goes in before the choice of axes, so an axis that is not tracked keeps its own
  // value without it. With only X and Y tracked, a target at (5, 0, 2), an offset of (0, 1, 0) and
  // an own position of (9, 9, 9) give (5, 1, 9).
  SetMyPosition(Pick({_trackX, _trackY, _trackZ}, TargetPosition() + _offset, MyPosition()));
}

Vector3 PositionTracker::PositionOf(const Transform& transform) const {
  return _useLocal ? transform.LocalPosition() : transform.Position();
}

void PositionTracker::Place(Transform& transform, Vector3 position) const {
  if (_useLocal) {
    transform.SetLocalPosition(position);
  } else {
    transform.SetPosition(position);
  }
}

void RotationTracker::Describe(TypeBuilder<RotationTracker>& type) {
  type.Base<AbsTracker>()
      .Field("_target", &RotationTracker::_target)
      .Field("_offset", &RotationTracker::_offset);
}

void RotationTracker::OnReposition() {
  // On the right of the product, the offset turns about the target's axes and not the world's.
  GetTransform()->SetRotation(_target->Rotation() * Quaternion::FromEuler(_offset));
}

void TransformTracker::Describe(TypeBuilder<TransformTracker>& type) {
  using Self = TransformTracker;
  type.Base<AbsTracker>()
      .Field("_target", &Self::_target)
      .Field("_offsetPos", &Self::_offsetPos)
      .Field("_trackPosX", &Self::_trackPosX)
      .Field("_trackPosY", &Self::_trackPosY)
      .Field("_trackPosZ", &Self::_trackPosZ)
      .Field("_offsetRot", &Self::_offsetRot)
      .Field("_trackRotX", &Self::_trackRotX)
      .Field("_trackRotY", &Self::_trackRotY)
      .Field("_trackRotZ", &Self::_trackRotZ)
      .Field("_useLossyScale", &Self::_useLossyScale)
      .Field("_trackScaleX", &Self::_trackScaleX)
      .Field("_trackScaleY", &Self::_trackScaleY)
      .Field("_trackScaleZ", &Self::_trackScaleZ);
}

void TransformTracker::OnReposition() {
  Transform& own = *GetTransform();
  const Transform& target = *_target;

  // The turned rotation is taken back to angles because Pick works axis by axis. Rotation has to
  // come before position, which needs the final result.
  const Vector3 turned = (target.Rotation() * Quaternion::FromEuler(_offsetRot)).EulerAngles();
  const Quaternion rotation = Quaternion::FromEuler(
      Pick({_trackRotX, _trackRotY, _trackRotZ}, turned, target.EulerAngles()));
  own.SetRotation(rotation);

  // The offset is turned by the rotation just picked, not by the target's. After a half turn about
  // Y, an offset of (0, 0, 2) lands 2 behind the target on the world's Z axis.
  const Vector3 position = target.Position() + rotation * _offsetPos;
  own.SetPosition(Pick({_trackPosX, _trackPosY, _trackPosZ}, position, own.Position()));

  const Vector3 scale = _useLossyScale ? target.WorldScale() : target.LocalScale();
  own.SetLocalScale(Pick({_trackScaleX, _trackScaleY, _trackScaleZ}, scale, own.LocalScale()));
}

void CameraPositionTracker::Describe(TypeBuilder<CameraPositionTracker>& type) {
  using Self = CameraPositionTracker;
  type.Base<AbsTracker>()
      .Field("_target", &Self::_target)
      .Field("localPosition", &Self::localPosition)
      .Field("useRotation", &Self::useRotation)
      .Field("useOnlyHeading", &Self::useOnlyHeading)
      .Field("rotationOffset", &Self::rotationOffset);
}

void CameraPositionTracker::OnFirstFrame() {
  AbsTracker::OnFirstFrame();
  // Turns the angles into the quaternion that OnReposition uses. Later changes to rotationOffset
  // have no effect until OnValidate runs again.
  OnValidate();
}

void CameraPositionTracker::OnReposition() {
  // Looked up at each call, so a change of main camera is followed. With no camera at all the
  // object stays where it is.
  const Ref<Camera> camera = _target ? _target : Camera::Main();
  if (!camera) return;
  const Transform& eye = *camera->GetTransform();
  if (!useRotation) {
    // Here localPosition runs along the world's axes, and the object's rotation is left alone.
    GetTransform()->SetPosition(eye.Position() + localPosition);
    return;
  }
  const Quaternion turn =
      useOnlyHeading ? QuaternionExtension::ToHeadingRotation(eye.Rotation()) : eye.Rotation();
  // One turn serves both parts, so the object circles the camera as it turns and keeps the same
  // side towards it.
  GetTransform()->SetPositionAndRotation(eye.Position() + turn * localPosition,
                                         turn * rotationOffset_);
}

void UISizeTracker::Describe(TypeBuilder<UISizeTracker>& type) {
  type.Base<AbsTracker>()
      .Field("_target", &UISizeTracker::_target)
      .Field("padding", &UISizeTracker::padding)
      .Field("enableWidth", &UISizeTracker::enableWidth)
      .Field("enableHeight", &UISizeTracker::enableHeight);
}

void UISizeTracker::OnReposition() {
  const Vector2 size = _target->GetRect().Size() + padding;
  // Compared with the size last applied, not with the object's present one, so a size set from
  // elsewhere stays until the target or the padding changes.
  if (IsNearZero(size - befSize_)) return;
  befSize_ = size;
  if (enableWidth) rectTransform()->SetSize(Axis::Horizontal, size.x);
  if (enableHeight) rectTransform()->SetSize(Axis::Vertical, size.y);
}

}  // namespace ZAvedureve
