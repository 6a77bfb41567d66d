#include "platform/ui/layout_group.h"

#include <algorithm>

#include "platform/ui/layout_size.h"
#include "platform/ui/running.h"
#include "platform/ui/size_fitter.h"

namespace platform {
namespace {

using Group = HorizontalOrVerticalLayoutGroup;

/// Of a child whose size the group does not control.
SizeRequest OwnSize(const RectTransform& child, Axis axis) {
  const SizeFitter* fitter = Running<SizeFitter>::On(child);
  const std::optional<float> fitted = fitter ? fitter->FittedSize(axis) : std::nullopt;
  const float size = fitted.value_or(child.GetRect().Size()[IndexOf(axis)]);
  return {size, size};
}

Vector2 With(Vector2 vector, Axis axis, float value) {
  vector[IndexOf(axis)] = value;
  return vector;
}

}  // namespace

void Group::Describe(TypeBuilder<Group>& type) {
  type.Base<UiElement>()
      .Setting("padding", &Group::Padding, &Group::SetPadding)
      .Setting("spacing", &Group::Spacing, &Group::SetSpacing)
      .Setting("alignment", &Group::Alignment, &Group::SetAlignment)
      .Setting("controlsWidth", &Group::ControlsWidth, &Group::SetControlsWidth)
      .Setting("controlsHeight", &Group::ControlsHeight, &Group::SetControlsHeight)
      .Setting("expandsWidth", &Group::ExpandsWidth, &Group::SetExpandsWidth)
      .Setting("expandsHeight", &Group::ExpandsHeight, &Group::SetExpandsHeight);
}

bool Group::Places(const Transform& child) {
  if (!child.AsRect() || !child.GetSceneObject()->IsActiveInHierarchy()) return false;
  const LayoutSize* size = Running<LayoutSize>::On(child);
  return !size || !size->IgnoresLayout();
}

SizeRequest Group::Measure(Axis axis) {
  std::optional<SizeRequest>& request = axes_[IndexOf(axis)].request;
  if (!request) {
    const SizeRequest total = Total(MeasureChildren(axis), axis);
    request = {total.minimum + PaddingOn(axis), total.preferred + PaddingOn(axis), total.flexible};
  }
  return *request;
}

void Group::Arrange(Axis axis) {
  AxisState& state = axes_[IndexOf(axis)];
  const float size = GetRect().Size()[IndexOf(axis)];
  if (!Change(state.arrangedFor, size)) return;

  std::vector<Child> children = MeasureChildren(axis);
  if (state.controls && state.expands) {
    for (Child& child : children) child.request.flexible = std::max(child.request.flexible, 1.0f);
  }
  const float room = size - PaddingOn(axis);
  placing_ = true;
  axis == direction_ ? PlaceAlong(children, axis, room) : PlaceAcross(children, axis, room);
  placing_ = false;

  for (const Child& child : children) {
    if (Group* group = Running<Group>::On(*child.transform)) group->Arrange(axis);
  }
}

void Group::Forget(Axis axis) {
  axes_[IndexOf(axis)].request.reset();
  axes_[IndexOf(axis)].arrangedFor.reset();
}

void Group::OnEnable() {
  Running<Group>::Add(*this);
  Layout::Invalidate(*this);
}

void Group::OnDisable() {
  Running<Group>::Remove(*this);
  Layout::Invalidate(*this);
}

void Group::OnChildChanged() {
  if (!placing_) Layout::Invalidate(*this);
}

std::vector<Group::Child> Group::MeasureChildren(Axis axis) const {
  const auto measure = axes_[IndexOf(axis)].controls ? Layout::Measure : OwnSize;
  std::vector<Child> children;
  children.reserve(GetTransform()->Children().size());
  for (const Transform* child : GetTransform()->Children()) {
    if (Places(*child)) children.push_back({child->AsRect(), measure(*child->AsRect(), axis)});
  }
  return children;
}

SizeRequest Group::Total(const std::vector<Child>& children, Axis axis) const {
  const bool along = axis == direction_;
  const auto combined = [&](float SizeRequest::*part, float gap) {
    // In double, or the end of a long list would drift.
    double total = along && !children.empty() ? -gap : 0;
    for (const Child& child : children) {
      const double size = child.request.*part;
      total = along ? total + size + gap : std::max(total, size);
    }
    return static_cast<float>(total);
  };
  return {combined(&SizeRequest::minimum, spacing_), combined(&SizeRequest::preferred, spacing_),
          combined(&SizeRequest::flexible, 0)};
}

void Group::PlaceAlong(const std::vector<Child>& children, Axis axis, float room) const {
  // A size that was fitted to the children comes back rounded, and must not disturb them all.
  constexpr float kTolerance = 0.05f;
  const SizeRequest total = Total(children, axis);
  if (std::abs(room - total.preferred) < kTolerance) room = total.preferred;

  const float granted = InverseLerp(total.minimum, total.preferred, room);
  const float spare = std::max(room - total.preferred, 0.0f);
  const float sparePerWeight = total.flexible > 0 ? spare / total.flexible : 0;
  double offset = total.flexible > 0 ? 0 : spare * LeadingShare(alignment_)[IndexOf(axis)];
  for (const auto& [transform, request] : children) {
    const float size =
        Lerp(request.minimum, request.preferred, granted) + request.flexible * sparePerWeight;
    Place(*transform, axis, static_cast<float>(offset), size);
    offset += size + spacing_;
  }
}

void Group::PlaceAcross(const std::vector<Child>& children, Axis axis, float room) const {
  for (const auto& [transform, request] : children) {
    const float size =
        Clamp(room, request.minimum, request.flexible > 0 ? room : request.preferred);
    Place(*transform, axis, (room - size) * LeadingShare(alignment_)[IndexOf(axis)], size);
  }
}

/// `offset` runs right or down from the padding.
void Group::Place(RectTransform& child, Axis axis, float offset, float size) const {
  const bool horizontal = axis == Axis::Horizontal;
  const float anchor = horizontal ? 0 : 1;
  const float start = offset + static_cast<float>(horizontal ? padding_.left : padding_.top);
  const float toPivot = (child.Pivot()[IndexOf(axis)] - anchor) * size;
  child.SetAnchorMin(With(child.AnchorMin(), axis, anchor));
  child.SetAnchorMax(With(child.AnchorMax(), axis, anchor));
  child.SetSizeDelta(With(child.SizeDelta(), axis, size));
  child.SetAnchoredPosition(
      With(child.AnchoredPosition(), axis, (horizontal ? start : -start) + toPivot));
}

float Group::PaddingOn(Axis axis) const {
  const bool horizontal = axis == Axis::Horizontal;
  return static_cast<float>(horizontal ? padding_.left : padding_.top) +
         static_cast<float>(horizontal ? padding_.right : padding_.bottom);
}

}  // namespace platform
