/*
 * Checks the way of a camera picture from the device to the text of a QR code. A CameraTexture
 * takes frames from a fake camera once per engine frame, and its revision tells the renderer to
 * draw again. The reader's tests need no camera: they turn a picture into texture pixels, those
 * into luminances, and hand these to the QrReader.
 */
#include <gmock/gmock.h>

#include "platform/device/camera_texture.h"
#include "platform/device/qr_reader.h"
#include "platform/scene/scene_revision.h"
#include "platform/scene/script_component.h"
#include "tests/fakes/fake_camera.h"
#include "tests/fakes/qr_picture.h"
#include "tests/support/engine_test.h"

namespace {

using namespace platform;
using testing::ElementsAre;

const Picture kRedOverBlue{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};

class CameraTextureTest : public tests::EngineTest {
 protected:
  tests::FakeCamera camera;
  Ref<CameraTexture> texture = MakeAsset<CameraTexture>(720, 1280);
};

TEST_F(CameraTextureTest, TakesInEachFrameOnceAndHasItDrawn) {
  texture->Play();
  RunFrame();
  EXPECT_FALSE(texture->HasNewFrame());
  EXPECT_EQ(Vector2Int(camera.requestedWidth, camera.requestedHeight), Vector2Int(720, 1280));

  // Both counters are read before the picture is shown, since only their rise proves that a redraw
  // was asked for.
  const auto revisionBefore = texture->Revision(), sceneBefore = SceneRevision::Current();
  camera.Show(kRedOverBlue, 90);
  RunFrame();
  EXPECT_TRUE(texture->HasNewFrame());
  // The size is now that of the picture that arrived, no longer the 720 by 1280 that was
  // requested.
  EXPECT_EQ(Vector2Int(texture->Width(), texture->Height()), Vector2Int(1, 2));
  EXPECT_EQ(texture->RotationAngle(), 90);
  EXPECT_GT(texture->Revision(), revisionBefore);
  EXPECT_GT(SceneRevision::Current(), sceneBefore);

  RunFrame();
  EXPECT_FALSE(texture->HasNewFrame());
  // One buffer can serve frames of any size: five entries shrink to the two pixels of the frame.
  // They come bottom row first, so blue precedes red.
  std::vector<Color32> pixels(5);
  texture->CopyPixels(pixels);
  EXPECT_THAT(pixels, ElementsAre(Color32{0, 0, 255, 255}, Color32{255, 0, 0, 255}));
  EXPECT_EQ(texture->CopyPixels(), pixels);
}

TEST_F(CameraTextureTest, ReleasesTheCameraWhenStoppedInterruptedOrDestroyed) {
  texture->Play();
  texture->Stop();
  EXPECT_FALSE(camera.IsRunning());

  texture->Play();
  camera.Interrupt();
  // An interruption is noticed in the next frame, whereas Stop lets go of the camera at once.
  RunFrame();
  EXPECT_FALSE(texture->IsPlaying());

  texture->Play();
  RunFrame();
  EXPECT_TRUE(camera.IsRunning());
  Destroy(texture);
  RunFrames(2);
  EXPECT_FALSE(camera.IsRunning());
}

TEST_F(CameraTextureTest, WaitsForTheUsersAnswerAndObeysARefusal) {
  class Page final : public ScriptComponent {};
  camera.permission = CameraPermission::Unanswered;
  camera.Show(kRedOverBlue);
  const FiberHandle request =
      NewObject("Page")->AddComponent<Page>()->StartFiber(CameraTexture::RequestPermission());
  RunFrames(3);
  EXPECT_TRUE(request.IsRunning());
  // The fiber waits through three frames but puts the question to the user just once.
  EXPECT_EQ(camera.permissionRequests, 1);

  camera.permission = CameraPermission::Refused;
  texture->Play();
  RunFrame();
  EXPECT_FALSE(request.IsRunning());
  EXPECT_FALSE(camera.IsRunning());
  EXPECT_FALSE(texture->HasNewFrame());
}

// The source must have the picture's exact size, because Fill refuses any other number of pixels.
std::optional<std::string> Read(const Picture& picture) {
  LuminanceSource source(picture.width, picture.height);
  source.Fill(MakeAsset<Texture2D>(picture)->Pixels());
  return QrReader().Decode(source);
}

TEST(QrReader, ReadsTurnedBlurredAndNoisyCodes) {
  const std::string text = "https://www.tavo.example/download-tavo-connect?access_token=키오스크";
  for (const tests::QrShot& shot : std::initializer_list<tests::QrShot>{
           {},
           {.degrees = 180},
           {.degrees = 33, .blurRadius = 1},
           {.width = 1280,
           .height = 720,
           .codeSize = 420,
           .degrees = -70,
           .blurRadius = 3,
           .noise = 12},
       }) {
    EXPECT_EQ(Read(tests::QrPicture(text, shot)), text) << shot.degrees << " degrees";
  }
}

TEST(QrReader, FindsNothingWhereNoWholeCodeIs) {
  EXPECT_EQ(Read(kRedOverBlue), std::nullopt);
  EXPECT_EQ(Read(tests::QrPicture("cut off", {.codeSize = 600})), std::nullopt);
  EXPECT_EQ(Read(tests::QrPicture("drowned", {.noise = 2000})), std::nullopt);
}

TEST(LuminanceSource, TurnsAFrameUprightAndRefusesAnotherSize) {
  LuminanceSource source(1, 2);
  source.Fill(MakeAsset<Texture2D>(kRedOverBlue)->Pixels());
  // Red comes first again, as Fill reverses the bottom-up rows. Full red weighs 0.299 * 255 = 76
  // and full blue 0.114 * 255 = 29.
  EXPECT_THAT(source.Values(), ElementsAre(76, 29));
  EXPECT_THROW(source.Fill(std::vector<Color32>(3)), ArgumentError);
  EXPECT_THROW(LuminanceSource(0, 2), ArgumentError);
}

}  // namespace
