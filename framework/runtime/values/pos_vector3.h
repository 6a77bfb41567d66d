#pragma once

#include "platform/scene/transform.h"

namespace ZAvedureve {

/// A position that is fixed, or that follows a transform for as long as that is live.
struct PosVector3 {
  static void Describe(platform::TypeBuilder<PosVector3>& type);

  platform::Vector3 Position() const;

  /// Lets go of the target.
  void Set(platform::Vector3 fixed);
  /// Keeps `position` to fall back on.
  void Set(platform::Ref<platform::Transform> followed, bool local);

  platform::Vector3 position;
  platform::Ref<platform::Transform> target;
  /// Whether the target's local position counts, rather than its world position.
  bool useLocal = false;
};

}  // namespace ZAvedureve
