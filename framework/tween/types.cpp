/*
 * Registers the runtime layer's types first, then STweenHost, this layer's one addition.
 */
#include "framework/tween/types.h"

#include "framework/runtime/types.h"
#include "framework/tween/s_tween_host.h"

namespace ZAvedureve {

using platform::RegisterTypes;

void RegisterTweenTypes() {
  RegisterRuntimeTypes();
  RegisterTypes<STweenHost>();
}

}  // namespace ZAvedureve
