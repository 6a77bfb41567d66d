#pragma once

#include "framework/core/prelude.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace ZAvedureve {

/// Catches the pointer in its rectangle and draws nothing.
class RectDummy : public Graphic, public HitFilter {
 public:
  /// While it is not running, true of every point.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;

 protected:
  void PopulateMesh(MeshBuilder& mesh) override { mesh.Clear(); }
};

}  // namespace ZAvedureve
