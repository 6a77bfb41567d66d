#include "platform/device/types.h"

#include "platform/device/audio.h"
#include "platform/graphics/types.h"

namespace platform {

void RegisterDeviceTypes() {
  RegisterGraphicsTypes();
  RegisterTypes<AudioSource>();
}

}  // namespace platform
