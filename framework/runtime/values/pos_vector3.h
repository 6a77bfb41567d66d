#pragma once

#include "platform/scene/transform.h"

namespace ZAvedureve {

using platform::Ref;
using platform::Transform;
using platform::TypeBuilder;
using platform::Vector3;

/// A position that is fixed, or that follows a transform for as long as that is live.
struct PosVector3 {
  static void Describe(TypeBuilder<PosVector3>& type);

  Vector3 Position() const;

  /// Lets go of the target.
  void Set(Vector3 fixed);
  /// Keeps `position` to fall back on.
  void Set(Ref<Transform> followed, bool local);

  Vector3 position;
  Ref<Transform> target;
  /// Whether the target's local position counts, rather than its world position.
  bool useLocal = false;
};

}  // namespace ZAvedureve
