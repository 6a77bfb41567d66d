#include "framework/components/types.h"

#include "framework/components/radio_group.h"
#include "framework/components/text_group.h"
#include "framework/tween_shortcuts/types.h"

namespace ZAvedureve {

void RegisterComponentTypes() {
  RegisterTweenShortcutTypes();
  RegisterTypes<RadioGroup, RadioItem, TextGroup>();
}

}  // namespace ZAvedureve
