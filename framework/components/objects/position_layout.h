#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/scene/script_component.h"
#include "platform/scene/transform.h"

namespace ZAvedureve {

enum class PositionLayoutType : std::uint8_t { None = 0, X = 1, Y = 2, Z = 4 };

constexpr auto NamesOf(PositionLayoutType) {
  using enum PositionLayoutType;
  return platform::EnumNames({{None, "None"}, {X, "X"}, {Y, "Y"}, {Z, "Z"}});
}

/// Two bits for each axis: 0 for the start, 1 for the centre, 2 for the end.
enum class PositionLayoutAlignment : std::uint8_t {
  None = 0,
  Front = 0,
  Left = 0,
  Top = 0,
  Inner = 1,
  Back = 2,
  Center = 4,
  Right = 8,
  Middle = 16,
  Bottom = 32,
  Front_Left_Top = Front | Left | Top,
  Front_Center_Top = Front | Center | Top,
  Front_Cetner_Middle = Front | Center | Middle,
  Front_Cetner_Bottom = Front | Center | Bottom,
  Inner_Center_Middle = Inner | Center | Middle,
  MASK_X = Center | Right,
  MASK_Y = Middle | Bottom,
  MASK_Z = Inner | Back,
};

constexpr auto NamesOf(PositionLayoutAlignment) {
  using enum PositionLayoutAlignment;
  return platform::EnumNames({{None, "None"},
                              {Front, "Front"},
                              {Left, "Left"},
                              {Top, "Top"},
                              {Inner, "Inner"},
                              {Back, "Back"},
                              {Center, "Center"},
                              {Right, "Right"},
                              {Middle, "Middle"},
                              {Bottom, "Bottom"},
                              {Front_Left_Top, "Front_Left_Top"},
                              {Front_Center_Top, "Front_Center_Top"},
                              {Front_Cetner_Middle, "Front_Cetner_Middle"},
                              {Front_Cetner_Bottom, "Front_Cetner_Bottom"},
                              {Inner_Center_Middle, "Inner_Center_Middle"},
                              {MASK_X, "MASK_X"},
                              {MASK_Y, "MASK_Y"},
                              {MASK_Z, "MASK_Z"}});
}

/// Places its object's children on a grid of up to three axes, when it is asked to.
class PositionLayout : public platform::ScriptComponent {
 public:
  static void Describe(platform::TypeBuilder<PositionLayout>& type);

  void Reposition();

  /// Whether it sets local positions, or world ones that start from its own.
  bool useLocal = false;
  /// Aligns by the children that there are, not by the two counts.
  bool useRelativeAlignment = false;
  bool useOnlyActive = false;
  /// Cells run against it.
  platform::Vector3 spacing;
  /// Fills each row from its middle outwards.
  bool firstDotSorting = false;
  /// The axes along which cells, rows and layers follow one another.
  PositionLayoutType firstLayout = PositionLayoutType::X;
  PositionLayoutType secondLayout = PositionLayoutType::None;
  PositionLayoutType thirdlLayout = PositionLayoutType::None;
  PositionLayoutAlignment alignment = PositionLayoutAlignment::Center;
  /// The cells of a row and the rows of a layer; 0 for no end.
  int firstCount = 0, secondCount = 0;

 private:
  /// The cells on an axis, for alignment.
  int GetCount(PositionLayoutType axis) const;
  platform::Vector3 AlignmentShift() const;
  platform::Vector3 CellOf(int child) const;
  /// How many whole layers so many children fill.
  int LayersIn(int children) const;

  std::vector<platform::Ref<platform::Transform>> transforms_;
};

}  // namespace ZAvedureve
