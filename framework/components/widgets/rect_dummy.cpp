#include "framework/components/widgets/rect_dummy.h"

#include "platform/ui/geometry.h"

namespace ZAvedureve {

bool RectDummy::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>&) {
  return !IsRunning() || GetRect().Contains(ScreenToLocal(*GetTransform(), screenPoint));
}

}  // namespace ZAvedureve
