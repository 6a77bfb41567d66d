#include "platform/ui/layout_size.h"

#include <algorithm>

#include "platform/ui/layout_group.h"
#include "platform/ui/running.h"

namespace platform {

void LayoutSize::Describe(TypeBuilder<LayoutSize>& type) {
  type.Base<UiElement>()
      .Setting("minimum", &LayoutSize::Minimum, &LayoutSize::SetMinimum)
      .Setting("preferred", &LayoutSize::Preferred, &LayoutSize::SetPreferred)
      .Setting("flexible", &LayoutSize::Flexible, &LayoutSize::SetFlexible)
      .Setting("ignoresLayout", &LayoutSize::IgnoresLayout, &LayoutSize::SetIgnoresLayout);
}

void LayoutSize::SetIgnoresLayout(bool ignores) {
  if (Change(ignoresLayout_, ignores)) InvalidateParent();
}

SizeRequest LayoutSize::Override(SizeRequest request, Axis axis) const {
  const auto choose = [index = IndexOf(axis)](Vector2 own, float asked) {
    return own[index] >= 0 ? own[index] : asked;
  };
  const float preferred = choose(preferred_, request.preferred);
  const float minimum = choose(minimum_, std::min(request.minimum, preferred));
  return {minimum, std::max(preferred, minimum), choose(flexible_, request.flexible)};
}

void LayoutSize::OnEnable() {
  Running<LayoutSize>::Add(*this);
  InvalidateParent();
}

void LayoutSize::OnDisable() {
  Running<LayoutSize>::Remove(*this);
  InvalidateParent();
}

void LayoutSize::ChangeRequest(Vector2& setting, Vector2 value) {
  if (Change(setting, value)) Layout::Invalidate(*this);
}

/// The parent's group must hear of it even when it no longer places this object.
void LayoutSize::InvalidateParent() {
  Layout::Invalidate(*this);
  const Ref<Transform> parent = GetTransform()->Parent();
  if (!parent) return;
  if (const auto* group = Running<HorizontalOrVerticalLayoutGroup>::On(*parent)) {
    Layout::Invalidate(*group);
  }
}

}  // namespace platform
