#pragma once

#include <vector>

#include "framework/components/radio_item.h"
#include "platform/scene/scene_event.h"

namespace ZAvedureve {

/// Keeps at most one of its items visible: selecting one hides all the others.
class RadioGroup : public SBehaviour {
 public:
  static constexpr int kNone = -1;

  static void Describe(platform::TypeBuilder<RadioGroup>& type);

  int SelectedIndex() const { return selectedIndex; }
  /// Hides the other items even if the index stays the same. Raises OutOfRangeError unless it is
  /// kNone or an item's position.
  void SetSelectedIndex(int index);

  platform::Ref<RadioItem> SelectedItem() const;
  /// An item that is not in the list selects none.
  void SetSelectedItem(const platform::Ref<RadioItem>& item) {
    SetSelectedIndex(item ? IndexOf(item) : kNone);
  }
  void SetAllOff() { SetSelectedIndex(kNone); }
  /// While nothing is selected, that is true of an item that is not in the list.
  bool IsSelected(const platform::Ref<RadioItem>& item) const {
    return selectedIndex == IndexOf(item);
  }

  const std::vector<platform::Ref<RadioItem>>& Children() const { return childs; }
  /// Leaves the item's `group` as it is.
  void AddChildren(platform::Ref<RadioItem> item) { childs.push_back(std::move(item)); }
  /// Makes the items on its direct children, active or not, the whole list.
  void CollectChildren();
  /// Puts the list in the order of the hierarchy, with destroyed items last.
  void SortSibling();

  void OnValidate() override;

  int selectedIndex = 0;
  std::vector<platform::Ref<RadioItem>> childs;
  /// Raised after the selection has changed.
  platform::SceneEvent<> onChanged;

 protected:
  void OnCreate() override;

 private:
  int Count() const { return static_cast<int>(childs.size()); }
  bool HasPosition(int index) const { return index >= 0 && index < Count(); }
  /// Null where the list has no live item: a page's callbacks may change it at any time.
  RadioItem* LiveItem(int index) const {
    return HasPosition(index) ? childs[index].Get() : nullptr;
  }
  int IndexOf(const platform::Ref<RadioItem>& item) const;
  void AdoptItems();
};

}  // namespace ZAvedureve
