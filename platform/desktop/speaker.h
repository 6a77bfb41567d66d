#pragma once

#include "platform/device/audio_backend.h"

namespace platform {

/// The machine's default sound device, which is looked for only when something is played.
class Speaker final : public AudioBackend {
 public:
  static bool IsPresent();

  std::unique_ptr<AudioStream> Open() override;
};

}  // namespace platform
