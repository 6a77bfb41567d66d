#pragma once

#include "platform/device/device_facts.h"

namespace platform {

/// Fills in what OpenGL tells. The current context stays current.
void InspectGraphics(DeviceFacts& facts);

}  // namespace platform
