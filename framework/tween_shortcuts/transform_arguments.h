#pragma once

#include <concepts>

#include "platform/scene/rect_transform.h"

// What the transform shortcuts accept as targets and as values.

namespace ZAvedureve::shortcut {

/// A transform, or a scene object or another component for its transform: null when that is not
/// live.
struct TransformTarget {
  template <std::derived_from<platform::SceneMember> T>
  TransformTarget(const platform::Ref<T>& member) {
    if constexpr (std::derived_from<T, platform::Transform>) {
      transform = member;
    } else if (member) {
      transform = member->GetTransform();
    }
  }
  template <std::derived_from<platform::SceneMember> T>
  TransformTarget(T* member) : TransformTarget(platform::Ref<T>(member)) {}

  platform::Ref<platform::Transform> transform;
};

/// A rotation, given as a quaternion or as Euler angles. Three numbers in braces are angles.
struct AsAngles : platform::Vector3 {
  AsAngles(float x, float y, float z) : platform::Vector3{x, y, z} {}
  AsAngles(platform::Vector3 angles) : platform::Vector3(angles) {}
  AsAngles(platform::Quaternion rotation) : platform::Vector3(rotation.EulerAngles()) {}
};

struct AsQuaternion : platform::Quaternion {
  AsQuaternion(float x, float y, float z) : AsQuaternion(platform::Vector3{x, y, z}) {}
  AsQuaternion(platform::Vector3 angles) : platform::Quaternion(FromEuler(angles)) {}
  AsQuaternion(platform::Quaternion rotation) : platform::Quaternion(rotation) {}
};

struct UniformScale : platform::Vector3 {
  UniformScale(float scale) : platform::Vector3(One() * scale) {}
};

inline const platform::Ref<platform::Transform>& TransformOf(const TransformTarget& target) {
  return target.transform;
}

/// Null in place of a destroyed one.
inline platform::Ref<platform::Transform> LiveTransformOf(const TransformTarget& target) {
  return target.transform ? target.transform : nullptr;
}

/// Null for a plain transform.
inline platform::Ref<platform::RectTransform> RectTransformOf(const TransformTarget& target) {
  return target.transform.As<platform::RectTransform>();
}

}  // namespace ZAvedureve::shortcut
