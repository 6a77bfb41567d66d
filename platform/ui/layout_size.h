#pragma once

#include "platform/ui/layout.h"
#include "platform/ui/ui_element.h"

namespace platform {

/// Overrides what its object asks of a layout. A negative number, as all are at first, leaves that
/// part of the request alone.
class LayoutSize final : public UiElement {
 public:
  static void Describe(TypeBuilder<LayoutSize>& type);

  Vector2 Minimum() const { return minimum_; }
  void SetMinimum(Vector2 size) { ChangeRequest(minimum_, size); }
  Vector2 Preferred() const { return preferred_; }
  void SetPreferred(Vector2 size) { ChangeRequest(preferred_, size); }
  Vector2 Flexible() const { return flexible_; }
  void SetFlexible(Vector2 weights) { ChangeRequest(flexible_, weights); }

  /// Whether the parent's layout group leaves the object out.
  bool IgnoresLayout() const { return ignoresLayout_; }
  void SetIgnoresLayout(bool ignores);

  SizeRequest Override(SizeRequest request, Axis axis) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ChangeRequest(Vector2& setting, Vector2 value);
  void InvalidateParent();

  Vector2 minimum_{-1, -1}, preferred_{-1, -1}, flexible_{-1, -1};
  bool ignoresLayout_ = false;
};

}  // namespace platform
