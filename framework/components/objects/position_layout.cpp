#include "framework/components/objects/position_layout.h"

#include <array>
#include <bit>

#include "platform/scene/scene_object.h"

namespace ZAvedureve {

using platform::ScriptComponent;
using platform::Transform;
using platform::TypeBuilder;
using platform::Vector3;

namespace {

constexpr std::array kLayoutAxes = {PositionLayoutType::X, PositionLayoutType::Y,
                                    PositionLayoutType::Z};
constexpr std::array kAlignmentMasks = {PositionLayoutAlignment::MASK_X,
                                        PositionLayoutAlignment::MASK_Y,
                                        PositionLayoutAlignment::MASK_Z};

/// The middle slot first, then one to either side in turn. An odd row's last cell stays last.
int CentreOutSlot(int cell, int rowLength) {
  const int half = rowLength / 2;
  if (cell >= 2 * half) return cell;
  return cell % 2 == 0 ? half + cell / 2 : half - (cell + 1) / 2;
}

}  // namespace

void PositionLayout::Describe(TypeBuilder<PositionLayout>& type) {
  using Self = PositionLayout;
  type.Base<ScriptComponent>()
      .Field("useLocal", &Self::useLocal)
      .Field("useRelativeAlignment", &Self::useRelativeAlignment)
      .Field("useOnlyActive", &Self::useOnlyActive)
      .Field("spacing", &Self::spacing)
      .Field("firstDotSorting", &Self::firstDotSorting)
      .Field("firstLayout", &Self::firstLayout)
      .Field("secondLayout", &Self::secondLayout)
      .Field("thirdlLayout", &Self::thirdlLayout)
      .Field("alignment", &Self::alignment)
      .Field("firstCount", &Self::firstCount)
      .Field("secondCount", &Self::secondCount)
      .Method("Reposition", &Self::Reposition);
}

void PositionLayout::Reposition() {
  transforms_.clear();
  for (Transform* child : GetTransform()->Children()) {
    if (!useOnlyActive || child->GetSceneObject()->IsActiveSelf()) transforms_.emplace_back(child);
  }
  const Vector3 origin = (useLocal ? Vector3() : GetTransform()->Position()) + AlignmentShift();
  for (int at = 0; at < std::ssize(transforms_); ++at) {
    const Vector3 position = origin - spacing * CellOf(at);
    if (useLocal) {
      transforms_[at]->SetLocalPosition(position);
    } else {
      transforms_[at]->SetPosition(position);
    }
  }
}

int PositionLayout::GetCount(PositionLayoutType axis) const {
  const auto children = static_cast<int>(transforms_.size());
  // Short of a full line it is the children that are counted, also on the rows' axis: existing
  // scenes are aligned by that.
  const auto line = [&](int length, PositionLayoutType next) {
    const bool wraps = length > 0 && children >= length && next != PositionLayoutType::None;
    return !useRelativeAlignment || wraps ? length : children;
  };
  if (axis == firstLayout) return line(firstCount, secondLayout);
  if (axis == secondLayout && firstCount != 0) return line(secondCount, thirdlLayout);
  if (axis == thirdlLayout && firstCount != 0 && secondCount != 0) return LayersIn(children) + 1;
  return 1;
}

Vector3 PositionLayout::AlignmentShift() const {
  Vector3 shift;
  for (int axis = 0; axis < Vector3::kSize; ++axis) {
    const auto mask = static_cast<unsigned>(kAlignmentMasks[axis]);
    const unsigned halves = (static_cast<unsigned>(alignment) & mask) >> std::countr_zero(mask);
    const float extent = (static_cast<float>(GetCount(kLayoutAxes[axis])) - 1) * spacing[axis];
    shift[axis] = extent * static_cast<float>(halves) * 0.5f;
  }
  return shift;
}

Vector3 PositionLayout::CellOf(int child) const {
  Vector3 cell;
  const auto put = [&cell](PositionLayoutType layout, int index) {
    for (int axis = 0; axis < Vector3::kSize; ++axis) {
      if (layout == kLayoutAxes[axis]) cell[axis] = static_cast<float>(index);
    }
  };
  if (firstCount == 0 || secondLayout == PositionLayoutType::None) {
    put(firstLayout, child);
    return cell;
  }
  const int column = child % firstCount, row = child / firstCount;
  const bool hasLayers = thirdlLayout != PositionLayoutType::None && secondCount != 0;
  put(firstLayout, firstDotSorting ? CentreOutSlot(column, firstCount) : column);
  put(secondLayout, hasLayers ? row % secondCount : row);
  if (hasLayers) put(thirdlLayout, LayersIn(child));
  return cell;
}

int PositionLayout::LayersIn(int children) const { return children / firstCount / secondCount; }

}  // namespace ZAvedureve
