/*
 * Keeps a rectangle on the screen's safe area by setting its anchors as fractions of the screen,
 * anew in each frame because the area can change.
 */
#include "platform/ui/safe_area.h"

#include "platform/scene/screen.h"
#include "platform/ui/geometry.h"

namespace platform {

void SafeArea::Follow() {
  RectTransform* const transform = GetTransform()->AsRect();
  const Vector2 screen = ToVector2(Screen::Size());
  if (!transform || screen.x <= 0 || screen.y <= 0) return;
  transform->SetAnchorMin(Screen::SafeArea().Min() / screen);
  transform->SetAnchorMax(Screen::SafeArea().Max() / screen);
  // Without offsets the edges lie exactly on the anchors.
  transform->SetOffsets({}, {});
}

}  // namespace platform
