#pragma once

#include "platform/base/service.h"
#include "platform/math/rect.h"
#include "platform/scene/scene_revision.h"

namespace platform {

/// The display, in its own pixels from the lower left corner. Frame thread only.
class Screen {
 public:
  static Vector2Int Size() { return Service<Screen>::Get().size_; }
  /// The part that no notch or system bar covers.
  static Rect SafeArea() { return Service<Screen>::Get().safeArea_; }

  /// For the host.
  static void Report(Vector2Int size, Rect safeArea) {
    Screen& self = Service<Screen>::Get();
    self.size_ = size;
    self.safeArea_ = safeArea;
    SceneRevision::Advance();
  }

 private:
  Vector2Int size_{405, 720};
  Rect safeArea_{0, 0, 405, 720};
  ServiceScope<Screen> scope_{*this};
};

}  // namespace platform
