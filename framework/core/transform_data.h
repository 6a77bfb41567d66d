#pragma once

#include "platform/scene/transform.h"

namespace ZAvedureve {

using platform::Quaternion;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

/// A transform's local pose.
struct TransformData {
  TransformData() = default;
  explicit TransformData(const Ref<Transform>& transform)
      : position(transform->LocalPosition()),
        rotation(transform->LocalRotation()),
        scale(transform->LocalScale()) {}

  void CopyTo(const Ref<Transform>& transform) const {
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(scale);
  }

  bool operator==(const TransformData&) const = default;

  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();
};

}  // namespace ZAvedureve
