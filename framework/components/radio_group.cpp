/*
 * Switches the pages of a group by turning their objects on and off. SetSelectedIndex hides the
 * others first, then stores the index, then shows the new page and raises the event, while
 * creation applies the stored index directly and raises nothing. Items find their way back through
 * the `group` that AdoptItems sets.
 */
#include "framework/components/radio_group.h"

#include <algorithm>
#include <limits>

namespace ZAvedureve {

using platform::CheckedIndex;
using platform::Inactive;
using platform::Ref;
using platform::TypeBuilder;

void RadioGroup::Describe(TypeBuilder<RadioGroup>& type) {
  type.Base<SBehaviour>()
      .Field("selectedIndex", &RadioGroup::selectedIndex)
      .Field("childs", &RadioGroup::childs)
      .Field("onChanged", &RadioGroup::onChanged)
      .Property("SelectedIndex", &RadioGroup::SelectedIndex, &RadioGroup::SetSelectedIndex)
      .Property("SelectedItem", &RadioGroup::SelectedItem, &RadioGroup::SetSelectedItem)
      .Method("SetAllOff", &RadioGroup::SetAllOff)
      .Method("CollectChildren", &RadioGroup::CollectChildren)
      .Method("SortSibling", &RadioGroup::SortSibling);
}

void RadioGroup::SetSelectedIndex(int index) {
  if (index != kNone) CheckedIndex(index, childs.size());
  for (int other = 0; other < Count(); ++other) {
    if (RadioItem* item = LiveItem(other); item && other != index) item->Hide();
  }
  // Stored before Show, so that a page's OnEnable already reads the new selection. Going from 0 to
  // 2 hides all but 2, stores 2, shows it and raises the change; with 2 again it ends here.
  if (std::exchange(selectedIndex, index) == index) return;
  if (RadioItem* item = LiveItem(index)) item->Show();
  onChanged.Raise();
}

Ref<RadioItem> RadioGroup::SelectedItem() const {
  return HasPosition(selectedIndex) ? childs[selectedIndex] : nullptr;
}

void RadioGroup::CollectChildren() {
  childs = GetComponentsInChildren<RadioItem>(Inactive::Include);
  // The search goes to any depth, so the items of a nested group are dropped here.
  std::erase_if(childs, [this](const Ref<RadioItem>& item) {
    return item->GetTransform()->Parent() != GetTransform();
  });
  AdoptItems();
}

void RadioGroup::SortSibling() {
  std::ranges::stable_sort(childs, {}, [](const Ref<RadioItem>& item) {
    return item ? item->GetTransform()->SiblingIndex() : std::numeric_limits<int>::max();
  });
}

void RadioGroup::OnValidate() {
  AdoptItems();
  // Written from none, so that the item is shown and the change raised.
  int selected = kNone;
  // A position outside the list, say 5 with three items, becomes kNone instead of raising the
  // range error.
  if (HasPosition(selectedIndex)) selected = std::exchange(selectedIndex, kNone);
  SetSelectedIndex(selected);
}

void RadioGroup::OnCreate() {
  AdoptItems();
  for (int index = 0; index < Count(); ++index) {
    // Looked up again in each pass, since showing or hiding a page may change the list.
    RadioItem* const item = LiveItem(index);
    if (!item) continue;
    if (index == selectedIndex) {
      item->Show();
    } else {
      item->Hide();
    }
  }
}

int RadioGroup::IndexOf(const Ref<RadioItem>& item) const {
  // An item listed twice is found at its first position.
  const auto found = std::ranges::find(childs, item);
  return found == childs.end() ? kNone : static_cast<int>(found - childs.begin());
}

void RadioGroup::AdoptItems() {
  for (const Ref<RadioItem>& item : childs) {
    if (item) item->group = this;
  }
}

}  // namespace ZAvedureve
