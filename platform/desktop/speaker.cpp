/*
 * Plays 16-bit stereo samples on the default output. Starting the sink yields a device to push
 * bytes into; Room converts the sink's free bytes to whole samples, and Write pushes them.
 */
#include "platform/desktop/speaker.h"

#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <algorithm>

namespace platform {
namespace {

QAudioFormat StreamFormat() {
  QAudioFormat format;
  format.setSampleRate(AudioStream::kSampleRate);
  format.setChannelCount(2);
  format.setSampleFormat(QAudioFormat::Int16);
  return format;
}

class SpeakerStream final : public AudioStream {
 public:
  SpeakerStream() {
    // A tenth of a second: enough to bridge a slow frame, and a change of volume is still prompt.
    sink_.setBufferSize(kSampleRate / 10 * sizeof(StereoSample));
    input_ = sink_.start();
  }

  std::size_t Room() const override {
    // Reporting no room keeps a caller who respects it from writing when there is no input device
    // or the sink has stopped.
    if (!input_ || sink_.state() == QAudio::StoppedState) return 0;
    return std::max<qsizetype>(sink_.bytesFree(), 0) / sizeof(StereoSample);
  }

  void Write(std::span<const StereoSample> samples) override {
    input_->write(reinterpret_cast<const char*>(samples.data()),
                  static_cast<qint64>(samples.size_bytes()));
  }

 private:
  QAudioSink sink_{StreamFormat()};
  QIODevice* input_ = nullptr;
};

}  // namespace

bool Speaker::IsPresent() { return !QMediaDevices::defaultAudioOutput().isNull(); }

std::unique_ptr<AudioStream> Speaker::Open() {
  return IsPresent() ? std::make_unique<SpeakerStream>() : nullptr;
}

}  // namespace platform
