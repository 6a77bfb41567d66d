/*
 * Lays out a list so that the content's offset can be read as an item number. Rebuild prepares the
 * items and the spacers, and GetIndex later divides the distance travelled by the length of one
 * block. The scroll view's `horizontal` flag decides which axis is sized and measured.
 */
#include "framework/components/scroll/scroll_rect_center_selector.h"

#include <cmath>

#include "platform/base/numeric.h"
#include "platform/ui/geometry.h"
#include "platform/ui/layout.h"

namespace ZAvedureve {

using platform::Clamp;
using platform::Layout;
using platform::PointerEvent;
using platform::RectTransform;
using platform::Ref;
using platform::Transform;
using platform::Truncate;
using platform::TypeBuilder;
using platform::Vector2;
using platform::Vector3;

void ScrollRectCenterSelector::Describe(TypeBuilder<ScrollRectCenterSelector>& type) {
  using Self = ScrollRectCenterSelector;
  type.Base<SBehaviour>()
      .Field("scrollRect", &Self::scrollRect)
      .Field("layoutGroup", &Self::layoutGroup)
      .Field("beginSpace", &Self::beginSpace)
      .Field("endSpace", &Self::endSpace)
      .Field("blockSize", &Self::blockSize)
      .Field("closestDistance", &Self::closestDistance)
      .Field("children", &Self::children)
      .Property("BlockSize", &Self::BlockSize, nullptr)
      .Property("TotalSize", &Self::TotalSize, nullptr)
      .Property("SpaceSize", &Self::SpaceSize, nullptr)
      .Method("Rebuild", &Self::Rebuild)
      .Method("CollectChildren", &Self::CollectChildren)
      .Method("SetChildrenSize", &Self::SetChildrenSize)
      .Method("InitSpace", &Self::InitSpace)
      .Method("GetIndex", &Self::GetIndex)
      .Method("GetIndexInt", &Self::GetIndexInt)
      .Method("OnScrollValueChanged", &Self::OnScrollValueChanged);
}

void ScrollRectCenterSelector::Rebuild() {
  // The order matters: the items must be known before they are sized, and the spacers are computed
  // from the size of the first item.
  CollectChildren();
  SetChildrenSize();
  InitSpace();
  Layout::RebuildNow();
}

void ScrollRectCenterSelector::CollectChildren() {
  children.clear();
  for (const Transform* child : scrollRect->content->Children()) {
    const Ref<RectTransform> item = child->AsRect();
    // A spacer in the list would be resized like an item and would shift the count that GetIndex
    // clamps to.
    if (item && item != beginSpace && item != endSpace && item->GetSceneObject()->IsActiveSelf()) {
      children.push_back(item);
    }
  }
}

void ScrollRectCenterSelector::SetChildrenSize() {
  // Loops over a copy, so that the loop stays valid if a change of size leads to a new collection
  // of `children`.
  for (const Ref<RectTransform>& item : std::vector(children)) {
    if (item) item->SetSize(ScrollAxis(), blockSize);
  }
}

void ScrollRectCenterSelector::InitSpace() {
  if (children.empty() || !children.front()) return;
  const float spare = LengthOf(*scrollRect->Viewport()) - LengthOf(*children.front());
  // The layout adds its spacing between spacer and item, so it is taken off here. A viewport of
  // 500, an item of 100 and a spacing of 20 give 200 - 20 = 180: the item starts at 180 + 20 = 200
  // and its middle is at 250, the viewport's.
  const float pad = spare * 0.5f - layoutGroup->Spacing();
  beginSpace->SetSize(ScrollAxis(), pad);
  endSpace->SetSize(ScrollAxis(), pad);
}

float ScrollRectCenterSelector::GetIndex() const {
  const Vector3 position = scrollRect->content->LocalPosition();
  // Scrolling on moves the content left, to negative x, or up, to positive y. With blocks of 120,
  // an x of -300 gives 300 / 120 = 2.5, which GetIndexInt rounds to 2; an x of -420 gives 3.5, and
  // so 4.
  const float travelled = scrollRect->horizontal ? -position.x : position.y;
  return Clamp(travelled / BlockSize(), 0.0f, static_cast<float>(children.size()) - 1);
}

int ScrollRectCenterSelector::GetIndexInt() const { return Truncate(std::nearbyint(GetIndex())); }

void ScrollRectCenterSelector::OnDragEnd(const PointerEvent&) {
  SLog::Debug(scrollRect->Velocity());
  // Clears the speed left over from the drag, which would carry the list on.
  scrollRect->SetVelocity({});
}

void ScrollRectCenterSelector::OnEnable() {
  // Equal flags mean that both axes scroll or neither does, so there is no single axis to measure
  // along.
  if (scrollRect->horizontal == scrollRect->vertical) {
    SLog::Error("scrollRect의 스크롤을 둘중 한개만 enable된 상태여야합니다.");
    SetEnabled(false);
  }
  Rebuild();
}

void ScrollRectCenterSelector::OnFirstFrame() {
  subscription_ = scrollRect->onValueChanged.Subscribe(
      [this](Vector2 position) { OnScrollValueChanged(position); });
}

float ScrollRectCenterSelector::LengthOf(const RectTransform& element) const {
  return element.GetRect().Size()[IndexOf(ScrollAxis())];
}

}  // namespace ZAvedureve
