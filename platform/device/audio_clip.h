#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/device/audio_backend.h"
#include "platform/scene/asset.h"

namespace platform {

/// A sound in memory. Scene files name one by its WAV file.
class AudioClip final : public Asset {
 public:
  static void Describe(TypeBuilder<AudioClip>& type);

  /// Reads a WAV file's bytes: 16-bit PCM, mono or stereo. Raises FormatError for anything else.
  static Ref<AudioClip> Decode(std::string_view bytes);

  /// Raises ArgumentError unless the rate, in samples a second, is positive.
  AudioClip(std::vector<StereoSample> samples, int sampleRate);

  std::span<const StereoSample> Samples() const { return samples_; }
  int SampleRate() const { return sampleRate_; }
  /// In seconds.
  float Length() const;

  Ref<Asset> Duplicate() const override { return MakeAsset<AudioClip>(*this); }

 private:
  std::vector<StereoSample> samples_;
  int sampleRate_;
};

}  // namespace platform
