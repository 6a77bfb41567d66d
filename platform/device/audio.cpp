#include "platform/device/audio.h"

namespace platform {

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Base<Behaviour>()
      .Field("volume", &AudioSource::volume)
      .Field("pitch", &AudioSource::pitch)
      .Field("time", &AudioSource::time)
      .Field("timeSamples", &AudioSource::timeSamples)
      .Field("priority", &AudioSource::priority)
      .Field("panStereo", &AudioSource::panStereo)
      .Field("spatialBlend", &AudioSource::spatialBlend)
      .Field("spread", &AudioSource::spread)
      .Field("dopplerLevel", &AudioSource::dopplerLevel)
      .Field("minDistance", &AudioSource::minDistance)
      .Field("maxDistance", &AudioSource::maxDistance)
      .Field("reverbZoneMix", &AudioSource::reverbZoneMix);
}

}  // namespace platform
