#pragma once

#include <concepts>

#include "platform/scene/rect_transform.h"

// What the transform shortcuts accept as targets and as values.

namespace ZAvedureve::shortcut {

using platform::Quaternion;
using platform::RectTransform;
using platform::Ref;
using platform::SceneMember;
using platform::Transform;
using platform::Vector3;

/// A transform, or a scene object or another component for its transform: null when that is not
/// live.
struct TransformTarget {
  template <std::derived_from<SceneMember> T>
  TransformTarget(const Ref<T>& member) {
    if constexpr (std::derived_from<T, Transform>) {
      transform = member;
    } else if (member) {
      transform = member->GetTransform();
    }
  }
  template <std::derived_from<SceneMember> T>
  TransformTarget(T* member) : TransformTarget(Ref<T>(member)) {}

  Ref<Transform> transform;
};

/// A rotation, given as a quaternion or as Euler angles. Three numbers in braces are angles.
struct AsAngles : Vector3 {
  AsAngles(float x, float y, float z) : Vector3{x, y, z} {}
  AsAngles(Vector3 angles) : Vector3(angles) {}
  AsAngles(Quaternion rotation) : Vector3(rotation.EulerAngles()) {}
};

struct AsQuaternion : Quaternion {
  AsQuaternion(float x, float y, float z) : AsQuaternion(Vector3{x, y, z}) {}
  AsQuaternion(Vector3 angles) : Quaternion(FromEuler(angles)) {}
  AsQuaternion(Quaternion rotation) : Quaternion(rotation) {}
};

struct UniformScale : Vector3 {
  UniformScale(float scale) : Vector3(One() * scale) {}
};

inline const Ref<Transform>& TransformOf(const TransformTarget& target) { return target.transform; }

/// Null in place of a destroyed one.
inline Ref<Transform> LiveTransformOf(const TransformTarget& target) {
  return target.transform ? target.transform : nullptr;
}

/// Null for a plain transform.
inline Ref<RectTransform> RectTransformOf(const TransformTarget& target) {
  return target.transform.As<RectTransform>();
}

}  // namespace ZAvedureve::shortcut
