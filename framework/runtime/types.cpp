#include "framework/runtime/types.h"

#include "framework/runtime/application_callback.h"
#include "framework/runtime/device_actions.h"
#include "framework/runtime/fiber_helper.h"
#include "framework/runtime/keep_on_load.h"
#include "framework/runtime/keyed_singletone.h"
#include "framework/runtime/lazy_destroyer.h"
#include "framework/runtime/s_behaviour.h"
#include "framework/runtime/s_database.h"
#include "framework/runtime/static_leak_checker.h"
#include "platform/device/types.h"
#include "platform/ui/types.h"

namespace ZAvedureve {

using platform::RegisterDeviceTypes;
using platform::RegisterTypes;
using platform::RegisterUiTypes;

void RegisterRuntimeTypes() {
  RegisterUiTypes();
  RegisterDeviceTypes();
  RegisterTypes<SBehaviour, SingletoneSceneObject, ReplacedSingletoneSceneObject,
                SingletoneSceneObjectDestroy, KeepOnLoad, FiberHelper, LazyDestroyer,
                ApplicationCallback, ApplicationQuit, LoadScene, LoadSceneIndex, OpenURL,
                OpenMarket, SendEmail, SDatabase, StaticLeakChecker>();
}

}  // namespace ZAvedureve
