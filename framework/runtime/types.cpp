#include "framework/runtime/types.h"

#include "framework/runtime/s_behaviour.h"
#include "platform/device/types.h"
#include "platform/ui/types.h"

namespace ZAvedureve {

void RegisterRuntimeTypes() {
  RegisterUiTypes();
  RegisterDeviceTypes();
  RegisterTypes<SBehaviour>();
}

}  // namespace ZAvedureve
