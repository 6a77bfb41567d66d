#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace ZAvedureve {

using platform::Camera;
using platform::Graphic;
using platform::HitFilter;
using platform::MeshBuilder;
using platform::Ref;
using platform::Vector2;

/// Catches the pointer in its rectangle and draws nothing.
class RectDummy : public Graphic, public HitFilter {
 public:
  /// While it is not running, true of every point.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;

 protected:
  void PopulateMesh(MeshBuilder& mesh) override { mesh.Clear(); }
};

}  // namespace ZAvedureve
