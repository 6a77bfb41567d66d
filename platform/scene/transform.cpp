/*
 * Turns local poses into world poses and world requests back into local values. The world setters
 * go through the parent's inverse and end in the local setters, which mark the cached poses of the
 * subtree stale. World() then rebuilds a stale pose from the parent's when somebody asks for it.
 */
#include "platform/scene/transform.h"

#include "platform/scene/rect_transform.h"

namespace platform {
namespace {

Vector3 Unscaled(Vector3 value, Vector3 scale) {
  // (6, 5, 3) by (2, 0, 1) gives (3, 0, 3).
  return Map([](float part, float by) { return by == 0 ? 0 : part / by; }, value, scale);
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
  type.Base<Component>()
      .Setting("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition)
      .Setting("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation)
      .Setting("localScale", &Transform::LocalScale, &Transform::SetLocalScale)
      .Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
      .Property("position", &Transform::Position, &Transform::SetPosition)
      .Property("rotation", &Transform::Rotation, &Transform::SetRotation)
      .Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // The recursion starts at the root, and each level then undoes its move, turn and scale in that
  // order. With an unturned parent at x = 10 of scale 2 and this one at local x = 1 of scale 1,
  // world x = 14 becomes 2 in the parent and 1 here.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  return Unscaled(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

void Transform::Rotate(Vector3 axis, float angle) {
  // The turn stands on the right to act in the transform's own axes; RotateAround puts it on the
  // left for world axes. Normalizing keeps rounding errors from adding up over many turns.
  SetLocalRotation(Normalized(localRotation_ * Quaternion::FromAngleAxis(angle, axis)));
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
  const Quaternion turn = Quaternion::FromAngleAxis(angle, axis);
  SetPositionAndRotation(point + turn * (Position() - point), Normalized(turn * Rotation()));
}

RectTransform* Transform::AsRect() const {
  return isRect_ ? static_cast<RectTransform*>(const_cast<Transform*>(this)) : nullptr;
}

const Transform::WorldPose& Transform::World() const {
  if (!std::exchange(worldIsStale_, false)) return world_;
  world_ = {Matrix4x4::FromPose(localPosition_, localRotation_, localScale_), localRotation_,
            localScale_};
  if (parent_) {
    // This refreshes the ancestors too, so a fresh pose never sits below a stale one.
    const WorldPose& above = parent_->World();
    world_ = {above.matrix * world_.matrix, above.rotation * localRotation_,
              above.scale * localScale_};
  }
  return world_;
}

void Transform::MarkWorldStale() {
  // Stopping at a stale transform is enough, as its descendants are stale already, and it makes
  // repeated moves cheap.
  if (std::exchange(worldIsStale_, true)) return;
  for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::FollowLocalPosition() { AsRect()->UpdateAnchoredPosition(); }

void Transform::RestoreWorldPose(const WorldPose& pose) {
  SetPositionAndRotation(pose.matrix.MultiplyPoint({}), pose.rotation);
  // A world scale of 6 under a parent of world scale 2 gives a local scale of 3.
  SetLocalScale(parent_ ? Unscaled(pose.scale, parent_->WorldScale()) : pose.scale);
}

}  // namespace platform
