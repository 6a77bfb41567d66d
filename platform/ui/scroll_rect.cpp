/*
 * Scrolls by one number for each axis, an offset that grows from 0 at the left or top end to the
 * range at the other. Drags, the wheel, scrollbars and callers all turn their input into such an
 * offset and end in SetOffset, while TravelOn reads it back from the transforms. The late pass
 * settles the layout, measures velocity during a drag or coasts without one, matches the
 * scrollbars, and last announces changes. Velocity has the content's own direction, so on the
 * horizontal axis its sign is opposite to the offset's.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/time.h"
#include "platform/ui/geometry.h"

namespace platform {
namespace {

/// Which way the content moves as the offset grows.
constexpr Vector2 kForward{-1, 1};
/// Less than this, in units or units a second, is rest.
constexpr float kLeastDistance = 0.05f, kLeastSpeed = 5;
/// Keeps the handle of a long list large enough to see and to hold.
constexpr float kLeastHandleSize = 0.05f;

/// How far content follows a pull beyond its end: ever less, and never out of the view.
float Resisted(float pull, float viewSize) {
  // In a view of 100, a pull of 100 moves the content 50 * 100 / 150, about 33 units.
  const float stretch = pull / 2;
  return viewSize > 0 ? stretch * viewSize / (std::abs(stretch) + viewSize) : 0;
}

/// The pull that Resisted turns into `distance`.
float PullFor(float distance, float viewSize) {
  // The floor of 1 keeps the division finite when the distance has reached the view's size.
  return 2 * distance * viewSize / std::max(viewSize - std::abs(distance), 1.0f);
}

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
  using Self = ScrollRect;
  type.Base<UiElement>()
      .Field("content", &Self::content)
      .Field("horizontal", &Self::horizontal)
      .Field("vertical", &Self::vertical)
      .Field("movement", &Self::movement)
      .Field("elasticity", &Self::elasticity)
      .Field("inertia", &Self::inertia)
      .Field("decelerationRate", &Self::decelerationRate)
      .Field("scrollSensitivity", &Self::scrollSensitivity)
      .Field("horizontalScrollbar", &Self::horizontalScrollbar)
      .Field("verticalScrollbar", &Self::verticalScrollbar)
      .Field("horizontalScrollbarSpacing", &Self::horizontalScrollbarSpacing)
      .Field("verticalScrollbarSpacing", &Self::verticalScrollbarSpacing)
      .Field("onValueChanged", &Self::onValueChanged)
      .Property("normalizedPosition", &Self::NormalizedPosition, &Self::SetNormalizedPosition)
      .Property("horizontalNormalizedPosition", &Self::HorizontalNormalizedPosition,
                &Self::SetHorizontalNormalizedPosition)
      .Property("verticalNormalizedPosition", &Self::VerticalNormalizedPosition,
                &Self::SetVerticalNormalizedPosition)
      .Property("velocity", &Self::Velocity, &Self::SetVelocity);
}

// A result also proves that there is content, so the other methods test only this before they use
// it.
Ref<RectTransform> ScrollRect::Viewport() const {
  const Ref<Transform> parent = content ? content->Parent() : nullptr;
  return parent ? parent->AsRect() : nullptr;
}

Vector2 ScrollRect::NormalizedPosition() const {
  return {TravelOn(0).Normalized(), TravelOn(1).Normalized()};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  for (const int axis : {0, 1}) ScrollTo(axis, position[axis]);
}

void ScrollRect::OnDragBegin(const PointerEvent&) {
  if (!Viewport()) return;
  drag_ = Drag{.lastPosition = content->AnchoredPosition()};
  for (const int axis : {0, 1}) {
    // Content that is caught while it springs back must not jump.
    const Travel travel = TravelOn(axis);
    // An offset of -20 in a view of 100 starts as a pull of -50, which Resisted turns back into
    // -20.
    drag_->startOffset[axis] =
        travel.offset - travel.Overshoot() + PullFor(travel.Overshoot(), travel.viewSize);
  }
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  const Ref<RectTransform> viewport = Viewport();
  if (!viewport || !drag_) return;
  // Measured from the press, not from the last event, and in the viewport's space, because the
  // content's own space moves with the drag.
  const Vector2 moved =
      ScreenToLocal(*viewport, event.position) - ScreenToLocal(*viewport, event.pressPosition);
  const Vector2 wanted = drag_->startOffset + moved * kForward;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const Travel travel = TravelOn(axis);
    const float inside = Clamp(wanted[axis], 0.0f, travel.range);
    const float pull = movement == ScrollMovement::Elastic ? wanted[axis] - inside : 0;
    SetOffset(axis, inside + Resisted(pull, travel.viewSize));
  }
}

void ScrollRect::OnWheel(const PointerEvent& event) {
  // Most wheels turn only one way, and that must serve a sideways list too.
  const Vector2 notches = vertical ? event.scroll : Vector2{event.scroll.x + event.scroll.y, 0};
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis) || notches[axis] == 0) continue;
    const Travel travel = TravelOn(axis);
    // Scrolling up lowers the offset: one notch at a sensitivity of 60 takes 100 to 40. The wheel
    // never pulls content beyond its ends.
    SetOffset(axis, Clamp(travel.offset - notches[axis] * scrollSensitivity, 0.0f, travel.range));
    // Otherwise an earlier fling would carry on from the new place.
    velocity_[axis] = 0;
  }
}

void ScrollRect::OnDisable() {
  velocity_ = {};
  drag_.reset();
}

void ScrollRect::OnLateFrame() {
  // Offsets and ranges come from rectangles, which must be up to date before they are read.
  Layout::RebuildNow();
  if (!Viewport()) return;
  const float seconds = Time::UnscaledDelta();
  if (drag_) TrackVelocity(seconds);
  for (const int axis : {0, 1}) {
    // A held content follows the pointer alone; the velocity tracked meanwhile is what Coast
    // starts from after the release.
    if (!drag_ && Scrolls(axis)) Coast(axis, seconds);
    if (const Ref<Scrollbar>& bar = axis == 0 ? horizontalScrollbar : verticalScrollbar) {
      KeepInStep(axis, *bar);
    }
  }
  // Whole travels are compared, so a new size counts even where the normalised position stays the
  // same.
  if (Change(announced_, std::array{TravelOn(0), TravelOn(1)})) {
    onValueChanged.Raise(NormalizedPosition());
  }
}

float ScrollRect::Travel::Overshoot() const {
  // Negative before the start and positive past the range. Tiny remainders count as none, so that
  // rounding does not keep the spring at work.
  const float overshoot = offset - Clamp(offset, 0.0f, range);
  return std::abs(overshoot) < kLeastDistance ? 0 : overshoot;
}

ScrollRect::Travel ScrollRect::TravelOn(int axis) const {
  const Ref<RectTransform> viewport = Viewport();
  if (!viewport) return {};
  const Rect& view = viewport->GetRect();
  const Rect& own = content->GetRect();
  const Vector2 scale = content->LocalScale().XY();
  const Vector2 upperLeft = content->LocalPosition().XY() + own.PointAt({0, 1}) * scale;
  // Content 300 wide in a view of 100, its left edge 40 beyond the view's, has an offset of 40 and
  // a range of 200, which is 0.8 when normalised.
  const Vector2 offset = (upperLeft - view.PointAt({0, 1})) * kForward;
  const float excess = (own.Size() * scale - view.Size())[axis];
  return {offset[axis], excess < kLeastDistance ? 0 : excess, view.Size()[axis]};
}

void ScrollRect::SetOffset(int axis, float offset) {
  // A value that is not finite would stay in the position and spoil each later offset computed
  // from it.
  if (!Viewport() || !std::isfinite(offset)) return;
  Vector2 position = content->AnchoredPosition();
  // Only the difference is applied, so the content's anchors and pivot need not be known.
  position[axis] += (offset - TravelOn(axis).offset) * kForward[axis];
  content->SetAnchoredPosition(position);
}

void ScrollRect::ScrollTo(int axis, float normalized) {
  Layout::RebuildNow();
  const Travel travel = TravelOn(axis);
  const float offset = (1 - normalized) * travel.range;
  // Listeners write back the position that they were told, which must not end a fling.
  if (normalized == travel.Normalized() || std::abs(offset - travel.offset) < kLeastDistance)
    return;
  SetOffset(axis, offset);
  velocity_[axis] = 0;
}

/// Smoothed over a few frames, since the pointer does not move in each.
void ScrollRect::TrackVelocity(float seconds) {
  constexpr float kSmoothingTime = 0.04f;
  // Leaving before lastPosition is replaced lets the next frame count this one's movement, and
  // avoids a division by zero.
  if (seconds <= 0) return;
  const Vector2 position = content->AnchoredPosition();
  const Vector2 latest = (position - std::exchange(drag_->lastPosition, position)) / seconds;
  // The old velocity's weight depends on the frame's length, about 0.66 at 60 frames a second, so
  // smoothing takes equally long at other rates.
  velocity_ = inertia ? Lerp(latest, velocity_, std::exp(-seconds / kSmoothingTime)) : Vector2();
}

/// Both motions are solved exactly, so that a long frame cannot upset them.
void ScrollRect::Coast(int axis, float seconds) {
  const Travel travel = TravelOn(axis);
  const float overshoot = travel.Overshoot();
  float speed = velocity_[axis] * kForward[axis];
  if (overshoot == 0 && speed == 0) return;

  const bool isElastic = movement == ScrollMovement::Elastic && elasticity > 0;
  float offset = travel.offset;
  if (overshoot != 0 && isElastic) {
    // A critically damped spring.
    const float decay = std::exp(-seconds / elasticity);
    // From rest at an overshoot of 10, one time constant leaves (10 + 10) * 0.37, about 7.4.
    const float push = (speed + overshoot / elasticity) * seconds;
    offset += (overshoot + push) * decay - overshoot;
    speed = (speed - push / elasticity) * decay;
  } else if (inertia && decelerationRate > 0 && std::abs(speed) >= kLeastSpeed) {
    // At a rate of 0.15, 1000 units a second fall to 150 within a second, over about 448 units. A
    // rate of 1 has a logarithm of 0 and needs the plain product.
    const float drag = std::log(decelerationRate);
    offset += speed * (drag == 0 ? seconds : std::expm1(drag * seconds) / drag);
    speed *= std::exp(drag * seconds);
  } else {
    speed = 0;
  }

  const float inside = Clamp(offset, 0.0f, travel.range);
  // The spring only approaches the end, so within 0.2 units and at low speed the content is put
  // there. Movement that is not elastic stops at the end at once.
  const bool hasSettled =
      std::abs(offset - inside) < 4 * kLeastDistance && std::abs(speed) < kLeastSpeed;
  if (offset != inside && (!isElastic || hasSettled)) {
    offset = inside;
    speed = 0;
  }
  SetOffset(axis, offset);
  velocity_[axis] = speed * kForward[axis];
}

void ScrollRect::KeepInStep(int axis, Scrollbar& bar) {
  std::optional<float>& given = barValues_[axis];
  // The user's change is applied before the bar is overwritten below. In the first pass nothing
  // has been given yet, so the view decides.
  if (given && *given != bar.GetValue()) ScrollTo(axis, bar.GetValue());
  const Travel travel = TravelOn(axis);
  const float whole = travel.viewSize + travel.range;
  // A view of 100 with a range of 200 gets a handle of a third; content that fits fills the track.
  bar.SetSize(whole > 0 ? std::max(travel.viewSize / whole, kLeastHandleSize) : 1);
  bar.SetValue(travel.Normalized());
  // Read back because the bar rounds to its steps: with five, 0.3 becomes 0.25, and remembering
  // 0.3 would look like a move by the user.
  given = bar.GetValue();
}

}  // namespace platform
