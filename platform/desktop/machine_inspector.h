#pragma once

#include "platform/device/device_facts.h"

namespace platform {

/// Asks Linux and OpenGL. Neither knows of sensors, location or vibration, so those stay unknown.
class MachineInspector final : public DeviceInspector {
 public:
  DeviceFacts Inspect() override;
};

}  // namespace platform
