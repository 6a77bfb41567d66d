/*
 * Turns gestures into pointer reports, aimed at the middle of an element. The element must have a
 * RectTransform.
 */
#include "tests/support/pointer.h"

#include "platform/scene/rect_transform.h"

namespace tests {

using namespace platform;

Vector2 CenterOf(const Ref<SceneMember>& element) {
  const Ref<RectTransform> transform = element->GetTransform()->AsRect();
  // The rectangle is in the element's own space, so its centre goes through the transform, which
  // takes a z.
  return transform->TransformPoint(WithZ(transform->GetRect().Center())).XY();
}

void PressAt(Vector2 point) { Input::ReportPointer({PointerInput::Kind::Down, point}); }

void MoveTo(Vector2 point) { Input::ReportPointer({PointerInput::Kind::Move, point}); }

void ReleaseAt(Vector2 point) { Input::ReportPointer({PointerInput::Kind::Up, point}); }

void TurnWheel(Vector2 point, Vector2 notches) {
  Input::ReportPointer({PointerInput::Kind::Wheel, point, notches});
}

void Click(const Ref<SceneMember>& element) {
  PressAt(CenterOf(element));
  ReleaseAt(CenterOf(element));
}

void Drag(const Ref<SceneMember>& element, Vector2 distance) {
  // Taken once, so that the move and the release share the same end point.
  const Vector2 start = CenterOf(element);
  PressAt(start);
  MoveTo(start + distance);
  ReleaseAt(start + distance);
}

}  // namespace tests
