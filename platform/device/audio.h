#pragma once

#include <memory>

#include "platform/device/audio_clip.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// Plays a clip, in unscaled time. Without a sound device it runs its course in silence. Changes to
/// the fields take effect in the next per-frame pass.
class AudioSource final : public Behaviour {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);

  /// Starts `clip`: anew if it is playing, else from the position that has been set. Nothing
  /// happens without a clip, or while the source is not running.
  void Play();
  /// Also rewinds. Disabling the source stops it.
  void Stop();
  bool IsPlaying() const { return playing_; }

  Ref<AudioClip> clip;
  /// From 0 to 1.
  float volume = 1;
  /// The speed, which is never below 0.
  float pitch = 1;
  /// The position, in seconds and in the clip's samples. Writing either one moves it.
  float time = 0;
  int timeSamples = 0;
  /// From -1 (left) to 1 (right).
  float panStereo = 0;

  /// Data only: sounds have no place in the scene, and none is dropped for another.
  int priority = 128;
  float spatialBlend = 0;
  float spread = 0;
  float dopplerLevel = 1;
  float minDistance = 1;
  float maxDistance = 500;
  float reverbZoneMix = 1;

 private:
  void OnDisable() override { Stop(); }
  void OnFrame() override;

  double Speed() const;
  /// Takes over a position that has been written to `time` or `timeSamples`; false if none was.
  bool TakeWrittenPosition();
  void SetPosition(double seconds);
  void OpenStream();
  void FeedStream();

  /// The clip of the last Play, until Stop.
  Ref<AudioClip> current_;
  std::unique_ptr<AudioStream> stream_;
  /// In seconds of the clip: what is heard, and how far ahead of that the stream has been fed.
  double position_ = 0, fed_ = 0;
  bool playing_ = false;
};

}  // namespace platform
