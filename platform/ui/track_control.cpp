/*
 * Maps a pointer to a fraction of a track and moves a handle along it. A press stores in grip_ how
 * far into the handle it was held, and each drag subtracts that. Derived controls supply the
 * handle's span and react to MoveHandleTo.
 */
#include "platform/ui/track_control.h"

#include "platform/ui/geometry.h"

namespace platform {

void TrackControl::Describe(TypeBuilder<TrackControl>& type) {
  type.Base<Selectable>()
      .Setting("direction", &TrackControl::Direction, &TrackControl::SetDirection)
      .Setting("handle", &TrackControl::Handle, &TrackControl::SetHandle)
      .Field("onValueChanged", &TrackControl::onValueChanged);
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (handle_ && ContainsScreenPoint(*handle_, event.position)) {
    // Keeps the handle from jumping: pressed at 0.6 with its start at 0.5, the grip is 0.1, so a
    // drag to 0.8 moves the start to 0.7.
    grip_ = FractionAt(event.position) - HandleSpan().start;
  } else {
    // A press beside the handle centres it on the pointer at once, and the drag goes on from
    // there.
    grip_ = HandleSpan().length / 2;
    OnDrag(event);
  }
}

void TrackControl::OnDrag(const PointerEvent& event) {
  if (IsUsable()) MoveHandleTo(FractionAt(event.position) - grip_);
}

void TrackControl::OnEnable() {
  Selectable::OnEnable();
  ShowValue();
}

void TrackControl::ShowValue() { AnchorTo(handle_, HandleSpan()); }

void TrackControl::AnchorTo(const Ref<RectTransform>& part, Span span) const {
  if (!part) return;
  Vector2 min = Vector2::Zero(), max = Vector2::One();
  // Reversed, a span is measured from the far end: start 0.2 and length 0.3 give anchors 0.5 and
  // 0.8.
  min[AxisIndex()] = IsReversed() ? 1 - span.start - span.length : span.start;
  max[AxisIndex()] = min[AxisIndex()] + span.length;
  part->SetAnchorMin(min);
  part->SetAnchorMax(max);
}

bool TrackControl::IsReversed() const {
  return direction_ == TrackDirection::RightToLeft || direction_ == TrackDirection::TopToBottom;
}

float TrackControl::FractionAt(Vector2 screenPoint) const {
  const Ref<Transform> parent = handle_ ? handle_->Parent() : GetTransform();
  const RectTransform* track = parent ? parent->AsRect() : nullptr;
  const float length = track ? track->GetRect().Size()[AxisIndex()] : 0;
  // A missing or collapsed track has no fractions, and dividing by its length must be avoided.
  if (length <= 0) return 0;
  const float fraction =
      (ScreenToLocal(*track, screenPoint) - track->GetRect().Min())[AxisIndex()] / length;
  return IsReversed() ? 1 - fraction : fraction;
}

}  // namespace platform
