#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/ui/geometry.h"
#include "platform/ui/layout.h"
#include "platform/ui/ui_element.h"

namespace platform {

/// Lines up its object's active children. Each gets its minimum size, then as much of its preferred
/// size as there is room for, then its share of what is left if it is flexible.
class HorizontalOrVerticalLayoutGroup : public UiElement {
 public:
  static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

  RectOffset Padding() const { return padding_; }
  void SetPadding(RectOffset padding) { ChangeLayout(padding_, padding); }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { ChangeLayout(spacing_, spacing); }
  /// Where children stand that leave room.
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { ChangeLayout(alignment_, alignment); }

  /// Whether it sizes the children, as it does at first, or leaves them the size that they have.
  bool ControlsWidth() const { return axes_[0].controls; }
  void SetControlsWidth(bool controls) { ChangeLayout(axes_[0].controls, controls); }
  bool ControlsHeight() const { return axes_[1].controls; }
  void SetControlsHeight(bool controls) { ChangeLayout(axes_[1].controls, controls); }

  /// Whether all the children that it sizes count as flexible; off at first.
  bool ExpandsWidth() const { return axes_[0].expands; }
  void SetExpandsWidth(bool expands) { ChangeLayout(axes_[0].expands, expands); }
  bool ExpandsHeight() const { return axes_[1].expands; }
  void SetExpandsHeight(bool expands) { ChangeLayout(axes_[1].expands, expands); }

  /// For Layout. Measuring and arranging are done once, until they are forgotten.
  static bool Places(const Transform& child);
  SizeRequest Measure(Axis axis);
  void Arrange(Axis axis);
  void Forget(Axis axis);

 protected:
  explicit HorizontalOrVerticalLayoutGroup(Axis direction) : direction_(direction) {}

 private:
  struct AxisState {
    bool controls = true, expands = false;
    std::optional<SizeRequest> request;
    /// Its own size when it arranged the children.
    std::optional<float> arrangedFor;
  };

  struct Child {
    RectTransform* transform;
    SizeRequest request;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { Layout::Schedule(*this); }
  void OnChildrenChanged() override { Layout::Invalidate(*this); }
  void OnChildChanged() override;

  template <class T>
  void ChangeLayout(T& setting, T value) {
    if (Change(setting, value)) Layout::Invalidate(*this);
  }

  std::vector<Child> MeasureChildren(Axis axis) const;
  /// With the spacing, without the padding.
  SizeRequest Total(const std::vector<Child>& children, Axis axis) const;
  void PlaceAlong(const std::vector<Child>& children, Axis axis, float room) const;
  void PlaceAcross(const std::vector<Child>& children, Axis axis, float room) const;
  void Place(RectTransform& child, Axis axis, float offset, float size) const;
  float PaddingOn(Axis axis) const;

  const Axis direction_;
  RectOffset padding_;
  float spacing_ = 0;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  std::array<AxisState, 2> axes_;
  bool placing_ = false;
};

/// From left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

/// From top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}
};

}  // namespace platform
