/*
 * Checks that WAVE bytes decode to stereo samples and that an AudioSource plays a clip in step
 * with the frames. The decoding tests start from one small file in memory and change a byte of it
 * or cut it short. The playback tests share a source with a one-second clip and run without a
 * sound device, except where a Speaker takes the samples and notes them.
 */
#include "platform/device/audio.h"

#include <gmock/gmock.h>

#include "platform/device/types.h"
#include "tests/support/engine_test.h"

namespace {

using namespace platform;
using namespace std::string_literals;
using testing::ElementsAre;

/// Two 16-bit words at 8,000 samples a second, behind a chunk of odd length.
const std::string kMonoFile =
    "RIFF\x32\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x80\x3E\0\0\2\0\x10\0"
    "note\1\0\0\0x\0data\4\0\0\0\1\2\xFF\xFF"s;
// Offsets from the start of the file. The sample rate fills bytes 24 to 27, lowest first, so 27 is
// its highest byte.
constexpr std::size_t kEncodingAt = 20, kChannelsAt = 22, kRateEndAt = 27, kBitsAt = 34;

std::string Patched(std::size_t at, char byte) {
  return std::string(kMonoFile).replace(at, 1, 1, byte);
}

TEST(AudioClip, ReadsMonoAndStereoFiles) {
  const Ref<AudioClip> mono = AudioClip::Decode(kMonoFile);
  // Words are stored low byte first: 1, 2 gives 1 + 2 * 256 = 513, and two bytes of 0xFF give -1.
  // A mono word goes to both sides.
  EXPECT_THAT(mono->Samples(), ElementsAre(StereoSample{513, 513}, StereoSample{-1, -1}));
  EXPECT_FLOAT_EQ(mono->Length(), 2.0f / 8000);
  const Ref<AudioClip> stereo = AudioClip::Decode(Patched(kChannelsAt, 2));
  EXPECT_THAT(stereo->Samples(), ElementsAre(StereoSample{513, -1}));
}

TEST(AudioClip, RefusesOtherAndDamagedFiles) {
  for (const std::string& file : {Patched(0, 'X'), Patched(kEncodingAt, 3), Patched(kChannelsAt, 0),
                                  Patched(kRateEndAt, '\xFF'), Patched(kBitsAt, 8)}) {
    EXPECT_THROW(AudioClip::Decode(file), FormatError);
  }
  for (std::size_t size = 0; size < kMonoFile.size(); ++size) {
    EXPECT_THROW(AudioClip::Decode(kMonoFile.substr(0, size)), FormatError) << size;
  }
}

/// Takes three samples each time it is asked.
class Speaker final : public AudioBackend {
 public:
  std::unique_ptr<AudioStream> Open() override { return std::make_unique<Stream>(heard); }

  std::vector<StereoSample> heard;

 private:
  struct Stream final : AudioStream {
    explicit Stream(std::vector<StereoSample>& heard) : heard(heard) {}
    std::size_t Room() const override { return 3; }
    void Write(std::span<const StereoSample> samples) override {
      heard.insert(heard.end(), samples.begin(), samples.end());
    }

    std::vector<StereoSample>& heard;
  };

  // Declared after `heard`, so that it ends before the samples that the streams write to are
  // destroyed.
  ServiceScope<AudioBackend> scope_{*this};
};

class AudioSourceTest : public tests::EngineTest {
 protected:
  AudioSourceTest() {
    source->clip = MakeAsset<AudioClip>(std::vector<StereoSample>(1000), 1000);
    RunFrame();
  }

  Ref<AudioSource> source = NewObject("Sound")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, RunsItsCourseWithoutASoundDevice) {
  source->pitch = 2;
  source->Play();
  // An eighth of a second at pitch 2 covers 0.25 s of the clip, which is sample 250 at 1000 a
  // second.
  RunFrame(0.125);
  EXPECT_FLOAT_EQ(source->time, 0.25f);
  EXPECT_EQ(source->timeSamples, 250);

  source->timeSamples = 500;
  RunFrame();
  EXPECT_FLOAT_EQ(source->time, 0.5f);
  source->time = 0.875f;
  RunFrame();
  EXPECT_EQ(source->timeSamples, 875);
  EXPECT_TRUE(source->IsPlaying());

  // 0.875 s + 0.25 s passes the clip's end at 1 s, so the source stops and goes back to 0.
  RunFrame(0.125);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->time, 0);
}

TEST_F(AudioSourceTest, StartsAnewAndStopsWithItsClipOrWhenDisabled) {
  source->Play();
  RunFrame();
  source->Play();
  EXPECT_EQ(source->time, 0);

  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_FALSE(source->IsPlaying());

  source->SetEnabled(true);
  source->Play();
  DestroyImmediate(source->clip);
  RunFrame();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, FeedsTheDeviceAtItsRateWithVolumeAndPan) {
  Speaker speaker;
  source->clip = MakeAsset<AudioClip>(std::vector<StereoSample>{{0, 0}, {4002, -4002}},
                                      AudioStream::kSampleRate / 2);
  source->volume = 0.5f;
  source->panStereo = 0.5f;
  source->Play();
  RunFrames(3);
  ASSERT_GE(speaker.heard.size(), 4u);
  EXPECT_LE(speaker.heard.size(), 5u);
  // At half the device's rate every second device sample lies between two of the clip: sample 1 is
  // (2001, -2001). Volume 0.5 halves both sides and the pan halves the left again, so 500.25 and
  // -1000.5 are heard as 500 and -1000. Sample 3 has no successor to blend with and repeats the
  // clip's last one.
  EXPECT_EQ(speaker.heard[1], (StereoSample{500, -1000}));
  EXPECT_EQ(speaker.heard[3], (StereoSample{1000, -2001}));
}

TEST_F(AudioSourceTest, GetsItsClipFromASceneFile) {
  RegisterDeviceTypes();
  folder.Write("ding.wav", kMonoFile);
  LoadScene(R"({"objects": [
    {"name": "Bell", "components": [{"type": "AudioSource", "clip": "@ding.wav"}]}]})");
  EXPECT_EQ(Find("Bell")->GetComponent<AudioSource>()->clip->SampleRate(), 8000);
}

}  // namespace
