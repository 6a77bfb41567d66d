/*
 * Lets a page ask its group to select or clear it; the group then calls back Show and Hide, so
 * SetIsOn never touches the object itself.
 */
#include "framework/components/radio_item.h"

#include "framework/components/radio_group.h"

namespace ZAvedureve {

using platform::Inactive;
using platform::Ref;
using platform::TypeBuilder;

void RadioItem::Describe(TypeBuilder<RadioItem>& type) {
  type.Base<SBehaviour>()
      .Field("group", &RadioItem::group)
      .Property("IsOn", &RadioItem::IsOn, &RadioItem::SetIsOn)
      .Method("Show", &RadioItem::Show)
      .Method("Hide", &RadioItem::Hide);
}

bool RadioItem::IsOn() { return group->IsSelected(this); }

void RadioItem::SetIsOn(bool on) {
  if (on) {
    group->SetSelectedItem(this);
  } else if (group->SelectedItem().Get() == this) {
    group->SetAllOff();
  }
}

void RadioItem::OnReset() {
  // Inactive objects are searched too, so a page can join a group that is switched off.
  if (const Ref<RadioGroup> nearest = GetComponentInParent<RadioGroup>(Inactive::Include)) {
    group = nearest;
    group->AddChildren(this);
  }
}

}  // namespace ZAvedureve
