/*
 * Runs the desktop side of the camera, the link opener and the device facts on inputs that the
 * tests control. Camera pictures come from a file or a hand-filled video frame, links go to a
 * script found through PATH, and facts are read from the running machine. Environment variables
 * point the code at the file and the script, and each holds only while its guard lives, so a test
 * must keep the guard in a local variable.
 */
#include <QVideoFrame>
#include <algorithm>
#include <cstring>
#include <map>

#include "platform/base/file.h"
#include "platform/base/scope_exit.h"
#include "platform/desktop/video_camera.h"
#include "platform/device/camera_texture.h"
#include "platform/device/device_facts.h"
#include "platform/device/qr_reader.h"
#include "platform/device/url_opener.h"
#include "tests/fakes/qr_picture.h"
#include "tests/support/wait_until.h"
#include "tests/window/window_test.h"

namespace tests {
namespace {

using namespace platform;
using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;

using DevicesTest = WindowTest;

/// Sets an environment variable until the result goes.
auto SetVariable(const char* name, const std::string& value) {
  // A null array means the variable was unset, an empty one that it was set to nothing; the guard
  // restores either state.
  const QByteArray before = qgetenv(name);
  qputenv(name, value.c_str());
  return ScopeExit([name, before] { before.isNull() ? qunsetenv(name) : qputenv(name, before); });
}

TEST_F(DevicesTest, ThePictureCameraFollowsItsFile) {
  const std::filesystem::path file = folder.Path() / "camera.png";
  const auto variable = SetVariable("TAVO_CAMERA_PICTURE", file);
  const Ref<CameraTexture> camera = MakeAsset<CameraTexture>(720, 1280);
  // Runs one frame, then decodes what arrived. An unreadable picture gives nullopt, which equals
  // neither "no frame" nor a text.
  const auto readNextFrame = [&]() -> std::optional<std::string> {
    Step();
    if (!camera->HasNewFrame()) return "no frame";
    LuminanceSource source(720, 1280);
    source.Fill(camera->Pixels());
    return QrReader().Decode(source);
  };
  camera->Play();
  EXPECT_EQ(readNextFrame(), "no frame");

  ReplaceFile(file, EncodePng(QrPicture("turned and blurred", {.degrees = 27, .blurRadius = 2})));
  EXPECT_EQ(readNextFrame(), "turned and blurred");
  EXPECT_EQ(readNextFrame(), "no frame");

  const std::string wide = EncodePng(QrPicture("wide", {.width = 1280, .height = 720}));
  // Half a PNG stands for a file caught while it is being written: it must give no frame, and the
  // finished file must still be picked up.
  folder.Write("camera.png", wide.substr(0, wide.size() / 2));
  EXPECT_EQ(readNextFrame(), "no frame");
  folder.Write("camera.png", wide);
  EXPECT_EQ(readNextFrame(), "wide");
}

TEST_F(DevicesTest, AVideoFrameKeepsItsOrientationAndTellsItsRotation) {
  constexpr int kWidth = 32, kHeight = 16;
  QVideoFrame video(QVideoFrameFormat({kWidth, kHeight}, QVideoFrameFormat::Format_NV12));
  ASSERT_TRUE(video.map(QVideoFrame::WriteOnly));
  // NV12 holds brightness in plane 0 and colour in plane 1, where 128 is neutral. White fills the
  // first half of plane 0, the upper 8 of 16 rows, and texture rows count from the bottom, so
  // white is expected from y = 8.
  std::memset(video.bits(0), 0, video.mappedBytes(0));
  std::memset(video.bits(0), 255, video.mappedBytes(0) / 2);
  std::memset(video.bits(1), 128, video.mappedBytes(1));
  video.unmap();
  video.setRotationAngle(QVideoFrame::Rotation90);

  const std::optional<CameraFrame> frame = ToCameraFrame(video);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->rotationAngle, 90);
  const Ref<Texture2D> picture = MakeAsset<Texture2D>(frame->picture);
  EXPECT_EQ(ExtentOf(picture, LooksLike({255, 255, 255, 255}, 30)),
            (Rect{0, kHeight / 2.0f, kWidth, kHeight / 2.0f}));
  EXPECT_FALSE(ToCameraFrame({}));
}

TEST_F(DevicesTest, ALinkReachesTheDesktopsOpenerUnchanged) {
  // The script writes under another name and then renames, so the wait below cannot see a
  // half-written record.
  const auto opener =
      folder.Write("xdg-open", "#!/bin/sh\necho \"$1\" >$0.new; mv $0.new $0.link\n");
  permissions(opener, std::filesystem::perms::owner_all);
  const auto variable = SetVariable("PATH", folder.Path().string() + ":/bin:/usr/bin");

  // Percent escapes and $(id) would come out changed if a shell or a decoder touched the link on
  // its way.
  const std::string link = "mailto:help@tavo.example?subject=%ED%95%9C%20$(id)&body=a%26b%0D%0A";
  Service<UrlOpener>::Get().Open(link);
  const std::filesystem::path record = folder.Path() / "xdg-open.link";
  ASSERT_TRUE(WaitUntil([&] { return exists(record); }));
  EXPECT_EQ(ReadFile(record), link + "\n");

  Service<UrlOpener>::Get().Open("");
  EXPECT_THAT(console.Lines(), Contains(HasSubstr("Nothing opens")));
}

TEST_F(DevicesTest, FactsComeFromTheMachineOrAreUnknown) {
  std::map<std::string_view, std::string> facts;
  for (const auto& [label, value] : DeviceFacts::Current().Lines()) facts[label] = value;
  // The count comes first because indexing the map adds labels that it lacks.
  EXPECT_EQ(facts.size(), 47u);
  EXPECT_EQ(facts["deviceType"], "Desktop");
  EXPECT_EQ(facts["supportsGyroscope"], "Unknown");
  EXPECT_EQ(facts["supports3DTextures"], "True");
  EXPECT_THAT(facts["supportsMultisampledTextures"], MatchesRegex("[01]"));
  for (const char* label : {"systemMemorySize", "maxTextureSize", "graphicsShaderLevel"}) {
    EXPECT_THAT(facts[label], MatchesRegex("[1-9][0-9]{2,6}")) << label;
  }
}

}  // namespace
}  // namespace tests
