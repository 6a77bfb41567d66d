/*
 * Offers the layout a preferred size for each axis that is switched on. A fitter is registered
 * only while enabled, and each change of its settings or registration invalidates the layout.
 */
#include "platform/ui/size_fitter.h"

#include "platform/ui/running.h"

namespace platform {

void SizeFitter::Describe(TypeBuilder<SizeFitter>& type) {
  type.Base<UiElement>()
      .Setting("fitsWidth", &SizeFitter::FitsWidth, &SizeFitter::SetFitsWidth)
      .Setting("fitsHeight", &SizeFitter::FitsHeight, &SizeFitter::SetFitsHeight);
}

void SizeFitter::SetFitsWidth(bool fits) {
  if (Change(fitsWidth_, fits)) Layout::Invalidate(*this);
}

void SizeFitter::SetFitsHeight(bool fits) {
  if (Change(fitsHeight_, fits)) Layout::Invalidate(*this);
}

std::optional<float> SizeFitter::FittedSize(Axis axis) const {
  // No value means that the axis is not fitted, which differs from a fitted size of zero.
  if (!(axis == Axis::Horizontal ? fitsWidth_ : fitsHeight_)) return std::nullopt;
  return Layout::Measure(*GetRectTransform(), axis).preferred;
}

void SizeFitter::OnEnable() {
  Running<SizeFitter>::Add(*this);
  Layout::Invalidate(*this);
}

void SizeFitter::OnDisable() {
  // Removed before the invalidation, so that the layout that follows no longer finds it.
  Running<SizeFitter>::Remove(*this);
  Layout::Invalidate(*this);
}

}  // namespace platform
