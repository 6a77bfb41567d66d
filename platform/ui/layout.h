#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/rect_transform.h"

namespace platform {

/// What an object asks of a layout along one axis.
struct SizeRequest {
  float minimum = 0;
  float preferred = 0;
  /// Its weight when spare room is shared out.
  float flexible = 0;
};

/// Carries out the work of layout groups and size fitters: all widths first, then the heights,
/// which may depend on them. It does so before each frame is drawn, and only where something has
/// changed. Frame thread only.
class Layout {
 public:
  /// Brings every layout up to date at once; it costs nothing when they are.
  static void RebuildNow();

  /// That of the object's layout group or else of its graphic, as far as a LayoutSize leaves it.
  static SizeRequest Measure(const RectTransform& transform, Axis axis);

  /// For the toolkit: what the component's object asks for has changed.
  static void Invalidate(const Behaviour& component);
  static void Invalidate(const Behaviour& component, Axis axis);
  /// For the toolkit: the group or fitter on the component's object has work to do.
  static void Schedule(const Behaviour& component);
};

}  // namespace platform
