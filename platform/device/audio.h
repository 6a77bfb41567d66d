#pragma once

#include "platform/scene/behaviour.h"

namespace platform {

class AudioSource final : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  float volume = 1;
  float pitch = 1;
  float time = 0;
  int timeSamples = 0;
  int priority = 128;
  float panStereo = 0;
  float spatialBlend = 0;
  float spread = 0;
  float dopplerLevel = 1;
  float minDistance = 1;
  float maxDistance = 500;
  float reverbZoneMix = 1;
};

}  // namespace platform
