/*
 * Plays a clip by keeping two positions: the one heard, which follows the frame clock, and the one
 * up to which the stream has been fed. Play fixes the clip, takes over a position set beforehand
 * and opens a stream. OnFrame then moves the heard position and tops the stream up. As the clock
 * drives playback, it also advances and ends without a stream.
 */
#include "platform/device/audio.h"

#include <algorithm>
#include <cmath>

#include "platform/base/numeric.h"
#include "platform/math/vector.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

int SampleAt(double seconds, const AudioClip& clip) {
  return Truncate(seconds * clip.SampleRate());
}

/// The sound at a position inside the clip, which may lie between two samples.
Vector2 Interpolate(const AudioClip& clip, double seconds) {
  const std::span<const StereoSample> samples = clip.Samples();
  const auto sample = [samples](std::size_t index) {
    // Past the end the last sample is repeated. The clip must not be empty, or size() - 1 would
    // wrap round; FeedStream sees to that, as an empty clip has the length 0.
    const StereoSample nearest = samples[std::min(index, samples.size() - 1)];
    return Vector2{static_cast<float>(nearest.left), static_cast<float>(nearest.right)};
  };
  // At 8000 samples a second, 0.0003125 s is position 2.5, halfway between samples 2 and 3.
  const double exact = seconds * clip.SampleRate();
  const auto index = Truncate<std::size_t>(exact);
  return Lerp(sample(index), sample(index + 1), static_cast<float>(exact - std::floor(exact)));
}

}  // namespace

void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Base<Behaviour>()
      .Field("clip", &AudioSource::clip)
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
      .Field("reverbZoneMix", &AudioSource::reverbZoneMix)
      .Method("Play", &AudioSource::Play)
      .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  if (!clip || !IsRunning()) return;
  if (playing_) Stop();
  current_ = clip;
  playing_ = true;
  // Needs current_, whose rate converts timeSamples, and has to precede OpenStream, which starts
  // feeding at position_.
  TakeWrittenPosition();
  OpenStream();
  FeedStream();
}

void AudioSource::Stop() {
  playing_ = false;
  stream_.reset();
  current_ = nullptr;
  SetPosition(0);
}

void AudioSource::OnFrame() {
  // Comes first, as all that follows reads the clip.
  if (current_.IsDestroyed()) Stop();
  if (playing_) {
    if (TakeWrittenPosition()) {
      // Feeding goes on from the new place, but the stream is kept, so what it already holds is
      // still played.
      fed_ = position_;
    } else {
      SetPosition(position_ + Time::UnscaledDelta() * Speed());
    }
    // At the end only the position is rewound. The stream, current_ and fed_ stay, so that the
    // rest of the clip can still be written.
    playing_ = position_ < current_->Length();
    if (!playing_) SetPosition(0);
  }
  // The stream outlasts the clip, as the device is always a little behind.
  FeedStream();
}

double AudioSource::Speed() const { return pitch > 0 ? pitch : 0; }

bool AudioSource::TakeWrittenPosition() {
  // Compared as a float, just as SetPosition stored it, so that rounding does not pass for a
  // write. If both fields were written, this one wins.
  if (time != static_cast<float>(position_)) {
    SetPosition(time);
  } else if (timeSamples != SampleAt(position_, *current_)) {
    SetPosition(static_cast<double>(timeSamples) / current_->SampleRate());
  } else {
    return false;
  }
  return true;
}

void AudioSource::SetPosition(double seconds) {
  // Written this way round, the test turns NaN into 0 as well as negative values.
  position_ = seconds > 0 ? seconds : 0;
  time = static_cast<float>(position_);
  timeSamples = current_ ? SampleAt(position_, *current_) : 0;
}

void AudioSource::OpenStream() {
  AudioBackend* backend = Service<AudioBackend>::Find();
  stream_ = backend ? backend->Open() : nullptr;
  fed_ = position_;
}

void AudioSource::FeedStream() {
  // At speed 0 fed_ would not advance, and one sample would fill all the room. An open stream
  // implies a current_, since Stop clears both.
  if (!stream_ || Speed() == 0) return;
  // Panning only lowers the far side: at 0.5 the left gain is halved and the right one stays full.
  const float leftGain = Clamp01(volume) * Clamp01(1 - panStereo);
  const float rightGain = Clamp01(volume) * Clamp01(1 + panStereo);
  const AudioClip& source = *current_;
  std::vector<StereoSample> samples;
  for (std::size_t room = stream_->Room(); room > 0 && fed_ < source.Length(); --room) {
    const Vector2 sound = Interpolate(source, fed_);
    samples.push_back(
        {Truncate<std::int16_t>(sound.x * leftGain), Truncate<std::int16_t>(sound.y * rightGain)});
    // Steps in seconds of the clip, which also converts its sample rate to the stream's. At pitch
    // 2, each sample written moves 2/48000 s ahead.
    fed_ += Speed() / AudioStream::kSampleRate;
  }
  if (!samples.empty()) stream_->Write(samples);
}

}  // namespace platform
