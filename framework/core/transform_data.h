#pragma once

#include "platform/scene/transform.h"

namespace ZAvedureve {

/// A transform's local pose.
struct TransformData {
  TransformData() = default;
  explicit TransformData(const platform::Ref<platform::Transform>& transform)
      : position(transform->LocalPosition()),
        rotation(transform->LocalRotation()),
        scale(transform->LocalScale()) {}

  void CopyTo(const platform::Ref<platform::Transform>& transform) const {
    transform->SetLocalPosition(position);
    transform->SetLocalRotation(rotation);
    transform->SetLocalScale(scale);
  }

  bool operator==(const TransformData&) const = default;

  platform::Vector3 position;
  platform::Quaternion rotation;
  platform::Vector3 scale = platform::Vector3::One();
};

}  // namespace ZAvedureve
