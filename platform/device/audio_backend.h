#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

struct StereoSample {
  std::int16_t left = 0, right = 0;

  bool operator==(const StereoSample&) const = default;
};

/// Plays what is written to it, beside all other streams. Destroying it drops what is left.
class AudioStream {
 public:
  /// Samples a second.
  static constexpr int kSampleRate = 48'000;

  virtual ~AudioStream() = default;

  /// How many samples Write can take now.
  virtual std::size_t Room() const = 0;
  virtual void Write(std::span<const StereoSample> samples) = 0;
};

/// The host puts one in place as a Service; without one there is silence. Frame thread only.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  /// Null when there is no sound device.
  virtual std::unique_ptr<AudioStream> Open() = 0;
};

}  // namespace platform
