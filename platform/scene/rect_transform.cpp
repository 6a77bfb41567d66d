/*
 * Works out a rectangle and a local position from the anchors, pivot, size and anchored position,
 * and carries changes down to child rectangles. Setters lead through Adjust or SetOffsets to
 * UpdateRect, which stores the new rectangle before it updates the children, because their
 * AnchorSpan reads it.
 */
#include "platform/scene/rect_transform.h"

#include "platform/scene/lifecycle.h"

namespace platform {

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
  using Self = RectTransform;
  type.Base<Transform>()
      .Setting("anchorMin", &Self::AnchorMin, &Self::SetAnchorMin)
      .Setting("anchorMax", &Self::AnchorMax, &Self::SetAnchorMax)
      .Setting("pivot", &Self::Pivot, &Self::SetPivot)
      .Setting("sizeDelta", &Self::SizeDelta, &Self::SetSizeDelta)
      .Setting("anchoredPosition", &Self::AnchoredPosition, &Self::SetAnchoredPosition)
      .Property("anchoredPosition3D", &Self::AnchoredPosition3D, &Self::SetAnchoredPosition3D)
      .Property("offsetMin", &Self::OffsetMin, &Self::SetOffsetMin)
      .Property("offsetMax", &Self::OffsetMax, &Self::SetOffsetMax);
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
  // Sets z alone; SetAnchoredPosition keeps the z it finds and sees to x and y.
  PlaceAt(WithZ(LocalPosition().XY(), position.z));
  SetAnchoredPosition(position.XY());
}

void RectTransform::SetSize(Axis axis, float size) {
  const int index = static_cast<int>(axis);
  Vector2 delta = sizeDelta_;
  // Between anchors at 0.25 and 0.75 of a parent 400 wide the span is 200, so a size of 150 gives
  // a delta of -50.
  delta[index] = size - AnchorSpan().Size()[index];
  SetSizeDelta(delta);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // With a pivot of 0.5, offsets of 10 and -10 give a size delta of -20 and a position of 10 - 20
  // * 0.5 = 0. Both are written before the single update.
  sizeDelta_ = max - min;
  anchoredPosition_ = min + sizeDelta_ * pivot_;
  UpdateRect();
}

Rect RectTransform::AnchorSpan() const {
  const RectTransform* parent = parent_ ? parent_->AsRect() : nullptr;
  if (!parent) return {};
  return Rect::FromCorners(parent->rect_.PointAt(anchorMin_), parent->rect_.PointAt(anchorMax_));
}

void RectTransform::Adjust(Vector2& setting, Vector2 value) {
  if (std::exchange(setting, value) != value) UpdateRect();
}

void RectTransform::UpdateRect() {
  const Rect span = AnchorSpan();
  PlaceAt(WithZ(span.PointAt(pivot_) + anchoredPosition_, LocalPosition().z));

  const Vector2 size = span.Size() + sizeDelta_;
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // A mere move ends here: children are laid out within `rect_`, which has not changed.
  if (std::exchange(rect_, rect) == rect) return;
  SceneRevision::Advance();
  for (std::size_t at = 0; at < Children().size();) {
    const Transform* const child = Children()[at];
    if (RectTransform* childRect = child->AsRect()) childRect->UpdateRect();
    // When a callback has shifted the list, start again: those already fitted hear nothing more.
    at = at < Children().size() && Children()[at] == child ? at + 1 : 0;
  }
  Lifecycle::Notify(*this, Notice::RectChanged);
  if (parent_) Lifecycle::Notify(*parent_, Notice::ChildChanged);
}

void RectTransform::UpdateAnchoredPosition() {
  // The inverse of the placing in UpdateRect: a local x of 30 over an anchor point at 10 gives 20.
  anchoredPosition_ = LocalPosition().XY() - AnchorSpan().PointAt(pivot_);
}

}  // namespace platform
