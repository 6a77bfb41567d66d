#pragma once

#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace ZAvedureve {

/// Sizes the items of a one-axis list and pads its ends, so that every item can stand in the middle
/// of the viewport. On the scroll view's object it also stops the list where a drag ends.
class ScrollRectCenterSelector : public SBehaviour, public platform::DragEndHandler {
 public:
  static void Describe(platform::TypeBuilder<ScrollRectCenterSelector>& type);

  /// The next three in turn, and then the layout.
  void Rebuild();
  /// The content's active children, but for the spacers.
  void CollectChildren();
  void SetChildrenSize();
  void InitSpace();

  /// The item in the middle; between two of them, with a fraction.
  float GetIndex() const;
  /// A half goes to the even neighbour.
  int GetIndexInt() const;

  /// Along the scroll axis: an item with its spacing, the content, and a spacer.
  float BlockSize() const { return blockSize + layoutGroup->Spacing(); }
  float TotalSize() const { return LengthOf(*scrollRect->content); }
  float SpaceSize() const { return LengthOf(*beginSpace); }

  void OnDragEnd(const platform::PointerEvent& event) override;
  void OnScrollValueChanged(platform::Vector2 /*position*/) {}

  /// It must scroll along exactly one axis.
  platform::Ref<platform::ScrollRect> scrollRect;
  /// The content's; it must leave its children their size along the scroll axis.
  platform::Ref<platform::HorizontalOrVerticalLayoutGroup> layoutGroup;
  platform::Ref<platform::RectTransform> beginSpace, endSpace;
  float blockSize = 0;
  /// Scene data only.
  float closestDistance = 0.01f;
  std::vector<platform::Ref<platform::RectTransform>> children;

 protected:
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnDestroy() override { subscription_.Cancel(); }

 private:
  platform::Axis ScrollAxis() const {
    return scrollRect->horizontal ? platform::Axis::Horizontal : platform::Axis::Vertical;
  }
  float LengthOf(const platform::RectTransform& element) const;

  platform::ScopedSubscription subscription_;
};

}  // namespace ZAvedureve
