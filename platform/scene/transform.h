#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/math/matrix.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_revision.h"

namespace platform {

class RectTransform;
class Scene;

/// Which pose stays as it is when a transform gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A scene object's pose and its place in the hierarchy. Angles are in degrees. World values are
/// worked out when they are asked for, and kept until something above them moves.
class Transform : public Component {
 public:
  static void Describe(TypeBuilder<Transform>& type);

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position) {
    if (Change(localPosition_, position) && isRect_) FollowLocalPosition();
  }
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation) { Change(localRotation_, rotation); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 angles) { SetLocalRotation(Quaternion::FromEuler(angles)); }
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale) { Change(localScale_, scale); }

  Vector3 Position() const { return TransformPoint({}); }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const { return World().rotation; }
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 angles) { SetRotation(Quaternion::FromEuler(angles)); }
  void SetPositionAndRotation(Vector3 position, Quaternion rotation);
  /// The product of the scales from the root down; exact unless one of them is skewed by a turn.
  Vector3 WorldScale() const { return World().scale; }

  const Matrix4x4& LocalToWorld() const { return World().matrix; }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld().MultiplyPoint(local); }
  /// An axis that is scaled to nothing gives 0.
  Vector3 InverseTransformPoint(Vector3 world) const;

  /// About an axis of its own.
  void Rotate(Vector3 axis, float angle);
  /// About an axis through a point, both in the world.
  void RotateAround(Vector3 point, Vector3 axis, float angle);

  Ref<Transform> Parent() const { return parent_; }
  /// Makes it the last child of `parent`, or a root of its scene when that is not live. Raises
  /// InvalidOperationError for a parent inside its own subtree; does nothing when either object is
  /// being destroyed. A rect transform's local pose is its anchored one.
  void SetParent(const Ref<Transform>& parent, Keep keep = Keep::WorldPose);
  Ref<Transform> Root();

  /// Any callback may invalidate the span.
  std::span<Transform* const> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Raises OutOfRangeError.
  Ref<Transform> GetChild(int index) const;
  /// A child by name or a descendant by a path such as "Panel/Title", active or not.
  Ref<Transform> Find(std::string_view path) const;

  /// Its place among its parent's children or its scene's roots. Setting clamps it.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  /// Itself when it is a rect transform, else null.
  RectTransform* AsRect() const;

 private:
  friend class ObjectStore;
  friend class RectTransform;
  friend class SceneObject;
  friend class Stage;

  struct WorldPose {
    Matrix4x4 matrix;
    Quaternion rotation;
    Vector3 scale;
  };

  explicit Transform(bool isRect = false) : isRect_(isRect) {}

  /// Without consequence for a rect transform's anchored position.
  void PlaceAt(Vector3 localPosition) { Change(localPosition_, localPosition); }

  template <class T>
  bool Change(T& value, T next) {
    if (value == next) return false;
    value = next;
    SceneRevision::Advance();
    if (!worldIsStale_) MarkWorldStale();
    return true;
  }

  const WorldPose& World() const;
  void MarkWorldStale();
  void FollowLocalPosition();
  void RestoreWorldPose(const WorldPose& pose);

  /// These two only change the lists: they call no callback.
  void Link(Transform* parent, Scene& sceneIfRoot);
  void Unlink();
  std::vector<Transform*>* Siblings() const;

  // What a move touches lies together.
  Vector3 localPosition_;
  /// When set, it is set in all descendants too.
  mutable bool worldIsStale_ = true;
  const bool isRect_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();

  Transform* parent_ = nullptr;
  /// Only of a root.
  Scene* scene_ = nullptr;
  std::vector<Transform*> children_;
  mutable WorldPose world_;
};

}  // namespace platform
