/*
 * While running, accepts a screen point only if it falls inside the rectangle once taken into
 * local space.
 */
#include "framework/components/widgets/rect_dummy.h"

#include "platform/ui/geometry.h"

namespace ZAvedureve {

using platform::Camera;
using platform::Ref;
using platform::Vector2;

bool RectDummy::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>&) {
  return !IsRunning() || GetRect().Contains(ScreenToLocal(*GetTransform(), screenPoint));
}

}  // namespace ZAvedureve
