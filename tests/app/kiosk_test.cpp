/*
 * Follows a kiosk login from the link in a QR code to the user's confirmation, in three layers.
 * KioskTokenOf is tested on plain strings, KioskScanner on drawn pictures with its callbacks
 * counted, and the page in the running app with a fake camera and service. The scanner works
 * beside the test's thread, so its results are waited for, not read straight after a Submit.
 */
#include <atomic>

#include "app/dialogs/ui_message_box.h"
#include "app/kiosk/kiosk_link.h"
#include "app/kiosk/qr_login_page.h"
#include "app/navigation/page_controller.h"
#include "app_test.h"
#include "tests/fakes/qr_picture.h"
#include "tests/support/wait_until.h"

namespace Tavo::Vazodez {

using platform::CameraPermission;
using platform::Color;
using platform::RectTransform;
using platform::Ref;
using platform::Texture2D;
using platform::Vector2;
namespace {

using testing::Each, testing::HasSubstr, testing::IsSupersetOf, testing::Not;

// Defined before kGoodLink, which is built from it: within a file, such constants are initialised
// in the order of their definitions.
const std::string kPage = "https://www.tavo.example/download-tavo-connect";
const std::string kGoodLink =
    kPage + "?access_token=" + std::string(tests::FakeService::kKioskToken);
constexpr std::string_view kAuthorisation = "/api/RemoteAuth/AuthenticateRemote";

TEST(KioskLinkTest, FindsTheTokenOnlyInALinkToTheDownloadPage) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> links{
      {kPage + "?access_token=abc", "abc"},
      {kPage + "?a=1&access_token=a%2Fb&access_token=second#end", "a%2Fb"},
      {kPage + "?access_token=a=b&access_token=c", "c"},
      {"http://www.tavo.example/download-tavo-connect/?access_token=abc", "abc"},
      {"http://tavo.example/download-tavo-connect?access_token=abc", "abc"},
      {"https://tavo.example/download-tavo-connect?access_token=abc", {}},
      {"https://www.tavo.example.org/download-tavo-connect?access_token=abc", {}},
      {"HTTPS://www.tavo.example/download-tavo-connect?access_token=abc", {}},
      {kPage, {}},
      {kPage + "?access_token", {}},
      {kPage + "?Access_Token=abc", {}},
      {kPage + "#?access_token=abc", {}}};
  for (const auto& [text, token] : links) {
    EXPECT_EQ(KioskTokenOf(text, "tavo.example"), token) << text;
  }
  EXPECT_EQ(
      KioskTokenOf("http://other.example/download-tavo-connect?access_token=abc", "other.example"),
      "abc");
  // The text fits the pattern for this domain, but a host with a space does not make a valid URL,
  // so there is no token.
  EXPECT_EQ(KioskTokenOf("http://no host/download-tavo-connect?access_token=abc", "no host"),
            std::nullopt);
}

class KioskScannerTest : public testing::Test {
 protected:
  void Show(const std::string& text, const tests::QrShot& shot = {}) {
    const Ref<Texture2D> frame = MakeAsset<Texture2D>(tests::QrPicture(text, shot));
    scanner.Submit(frame->Pixels(), frame->Size());
  }

  // Atomic because the callbacks do not run on the test's thread. Declared before the scanner, so
  // they are destroyed after it and a late callback still finds them.
  std::atomic<int> tokens = 0, errors = 0;
  KioskScanner scanner{"tavo.example",
                       {[this](const auto&) { ++tokens; }, [this](const auto&) { ++errors; }}};
};

TEST_F(KioskScannerTest, GoesOnAfterOtherTextsAndAtAnotherSize) {
  scanner.Start();
  Show(kGoodLink);
  ASSERT_TRUE(tests::WaitUntil([&] { return tokens == 1; }));
  scanner.Resume();
  // Invalid UTF-8, a control character and a broken escape must give a plain "no" and not an
  // exception.
  EXPECT_FALSE(scanner.CheckLogin(kPage + "\xff\x01%zz[?"));
  Show(kGoodLink, {.width = 400, .height = 300});
  EXPECT_TRUE(tests::WaitUntil([&] { return tokens == 2; }));
  EXPECT_EQ(errors, 0);
}

TEST_F(KioskScannerTest, ReportsAnErrorAndCanBeStartedAgain) {
  scanner.Start();
  // Claims 4 x 4 pixels but passes none, which makes the decoding fail.
  scanner.Submit({}, {4, 4});
  ASSERT_TRUE(tests::WaitUntil([&] { return errors == 1; }));
  // An error ends the scanning, so Start is needed again, and it must work on the same object.
  scanner.Start();
  Show(kGoodLink);
  EXPECT_TRUE(tests::WaitUntil([&] { return tokens == 1; }));
}

class QrPageTest : public ScriptedAppTest {
 protected:
  void SetUp() override {
    OpenHome();
    // Found although the page is not open yet, as The includes inactive objects.
    page = The<QrLoginPage>();
  }

  void ShowCode(const std::string& text) { camera.Show(tests::QrPicture(text)); }

  Ref<QrLoginPage> page;
};

TEST_F(QrPageTest, ARefusedCodeGivesAToastAndAnAcceptedOneLeadsHome) {
  ShowCode(kPage + "?access_token=used");
  OpenScanner();
  ASSERT_TRUE(RunUntil([] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(),
            "인증에 실패했습니다. 기간이 만료됐거나, 이미 인증된 상태입니다. 다른 QR코드를 "
            "불러와주세요.");

  // Changes the code with the page still open: a refusal must not end the scanning.
  ShowCode(kGoodLink);
  ASSERT_TRUE(RunUntil(UIMessageBox::IsShowAny));
  EXPECT_EQ(UIMessageBox::main()->textGroup->text(), "인증되었습니다.\n키오스크를 확인 해 주세요.");
  // The good code stays before the camera for 4 s, yet the camera is off and the page waits for
  // the message to be closed.
  RunFor(4);
  EXPECT_FALSE(camera.IsRunning());
  EXPECT_TRUE(IsShown(page));

  Tap(UIMessageBox::main(), "Hide");
  RunFor(0.4);
  EXPECT_TRUE(PageController::main()->radioHome->IsOn());
  // Looks for the token in the addresses requested, so a second try with the same code would make
  // it 2.
  EXPECT_EQ(service.Count(tests::FakeService::kKioskToken), 1);
  EXPECT_THAT(console.Lines(), IsSupersetOf({"AuthResult False", "AuthResult True"}));
  // Checks the console and the framework's log together, after the token has passed through the
  // scanner, the request and its result.
  EXPECT_THAT(AllLines(), Each(Not(HasSubstr(tests::FakeService::kKioskToken))));

  OpenScanner();
  EXPECT_TRUE(RunUntil(UIMessageBox::IsShowAny)) << "It scans again at the next visit";
}

TEST_F(QrPageTest, AsksOnceWhileTheServiceThinksAndMayBeLeftMeanwhile) {
  service.Hold(std::string(kAuthorisation));
  ShowCode(kGoodLink);
  OpenScanner();
  ASSERT_TRUE(RunUntil([&] { return service.Count(kAuthorisation) > 0; }));
  // Leaves the page and comes back five times with the request unanswered; the code is in view
  // each time, but no second request may go out.
  for (int refresh = 0; refresh < 5; ++refresh) {
    The<PageController>()->radioHome->SetIsOn(true);
    OpenScanner();
    RunFor(1);
  }
  PressBackKey();
  EXPECT_FALSE(camera.IsRunning());

  service.Release();
  // The answer comes after the page was left with the back key, and its message must appear all
  // the same.
  ASSERT_TRUE(RunUntil(UIMessageBox::IsShowAny));
  EXPECT_EQ(service.Count(kAuthorisation), 1);
}

TEST_F(QrPageTest, TurnsThePictureUprightAndFillsThePagesWidth) {
  for (const int angle : {0, 90, 180, 270}) {
    SCOPED_TRACE(angle);
    camera.Show(tests::QrPicture("no link", {.width = 400, .height = 200, .codeSize = 100}), angle);
    OpenScanner();
    const float width = page->rectTransform()->GetRect().width;
    const Ref<RectTransform> picture = page->image->GetRectTransform();
    // The picture is turned against the camera's angle: 90 gives 270, and the modulo turns 360
    // into 0.
    EXPECT_NEAR(picture->LocalEulerAngles().z, (360 - angle) % 360, 0.01);
    // The shot is 400 x 200. At a quarter turn the rectangle's height lies across the page, so it
    // is the height that must equal the page's width, and the width is twice that.
    EXPECT_EQ(picture->GetRect().Size(),
              (angle % 180 == 0 ? Vector2{width, width / 2} : Vector2{width * 2, width}));

    RunFor(0.5);
    // Halfway through the fade from black after 0.5 s. Once the page is left the picture must be
    // black again, so the next angle starts from the same state.
    EXPECT_NEAR(page->image->GetColor().r, 0.5, 0.05);
    PressBackKey();
    RunFor(1);
    EXPECT_EQ(page->image->GetColor(), Color::Black());
  }
  EXPECT_EQ(camera.requestedWidth, 720);
  EXPECT_EQ(camera.requestedHeight, 1280);
}

TEST_F(QrPageTest, WaitsForPermissionAndStaysBlackWithoutIt) {
  ShowCode(kGoodLink);
  camera.permission = CameraPermission::Unanswered;
  PageController::main()->OpenNewGame();
  RunFor(2);
  camera.permission = CameraPermission::Refused;
  RunFor(2);
  // Two seconds without an answer and two after the refusal span 200 frames, but the user is asked
  // once.
  EXPECT_EQ(camera.permissionRequests, 1);
  EXPECT_FALSE(camera.IsRunning());
  EXPECT_EQ(page->image->GetColor(), Color::Black());
}

TEST_F(QrPageTest, StartsAnInterruptedCameraAgain) {
  ShowCode("no link");
  OpenScanner();
  camera.Interrupt();
  RunFrame();
  EXPECT_FALSE(camera.IsRunning());
  // Shown after the camera has stopped, so this code can be read only if the page starts the
  // camera again by itself.
  ShowCode(kGoodLink);
  EXPECT_TRUE(RunUntil(UIMessageBox::IsShowAny));
}

}  // namespace
}  // namespace Tavo::Vazodez
