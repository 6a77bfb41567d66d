#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace ZAvedureve {

/// Catches the pointer in its rectangle and draws nothing.
class RectDummy : public platform::Graphic, public platform::HitFilter {
 public:
  /// While it is not running, true of every point.
  bool IsRaycastLocationValid(platform::Vector2 screenPoint,
                              const platform::Ref<platform::Camera>& eventCamera) override;

 protected:
  void PopulateMesh(platform::MeshBuilder& mesh) override { mesh.Clear(); }
};

}  // namespace ZAvedureve
