#include "framework/components/types.h"

#include "framework/components/radio_group.h"
#include "framework/components/text_group.h"
#include "framework/runtime/types.h"

namespace ZAvedureve {

void RegisterComponentTypes() {
  RegisterRuntimeTypes();
  RegisterTypes<RadioGroup, RadioItem, TextGroup>();
}

}  // namespace ZAvedureve
