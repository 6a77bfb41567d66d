#include <atomic>

#include <gmock/gmock.h>

#include "tests/installation/installation.h"
#include "tests/support/wait_until.h"

namespace tests {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr Spot kBackButton{20, 28}, kSignOutButton{385, 28}, kQrButton{200, 700};
// Beside the dialogs' captions.
constexpr Spot kNoButton{80, 420}, kYesButton{325, 420}, kOkButton{80, 432};
constexpr Spot kAimingFrame{66, 290}, kToastEdge{32, 610};
constexpr Rgb kAimingColor = 0x8C8CFF, kToastColor = 0x41416B;

/// Each step waits for what it should bring about, on the screen or at the service.
class Journey : public testing::Test {
 protected:
  Journey() {
    app_.Service().Intercept([this](const dev_service::Request& request) {
      if (request.path == "/Identity/Account/Login") ++signInRequests_;
      if (request.path == "/api/Auth/SignOut") ++signOutRequests_;
      return std::nullopt;
    });
  }

  void TearDown() override {
    if (HasFailure()) std::cerr << app_.Log();
  }

  bool Sees(Spot spot, Rgb color) const {
    return WaitUntil([&] { return display_.ColorAt(spot) == color; });
  }
  bool SeesSignInPage() const {
    return WaitUntil([this] { return app_.ShowsSignInPage(); });
  }
  bool SeesHomePage() const {
    return WaitUntil([this] { return app_.ShowsHomePage(); });
  }
  bool SeesRefusal() const {
    return Sees(kAimingFrame, kAimingColor) && Sees(kToastEdge, kToastColor);
  }

  /// From the QR page, with a fresh code in front of the camera, back to the home page.
  void ExpectAcceptance(int count) {
    ASSERT_TRUE(Sees(kOkButton, Installation::kAccent));
    EXPECT_EQ(app_.Service().CurrentKiosk().AuthorisationCount(), count);
    EXPECT_EQ(app_.Service().CurrentKiosk().Guest(), "Mina");
    display_.Click(kOkButton);
    ASSERT_TRUE(SeesHomePage());
  }

  void AnswerSignOut(Spot button) {
    display_.Click(kSignOutButton);
    ASSERT_TRUE(Sees(kYesButton, Installation::kAccent));
    display_.Click(button);
  }

  std::atomic<int> signInRequests_ = 0, signOutRequests_ = 0;
  Installation app_{24};
  const VirtualDisplay& display_ = app_.Display();
};

TEST_F(Journey, FromSignInOverTheKioskToSignOut) {
  app_.Launch();
  ASSERT_TRUE(SeesSignInPage());
  display_.Type("Mina\n");
  ASSERT_TRUE(SeesHomePage());

  // The sample player is five eighths of the way through a level.
  EXPECT_EQ(display_.ColorAt({300, 124}), Installation::kHighlight);
  EXPECT_NE(display_.ColorAt({310, 124}), Installation::kHighlight);

  // A restart needs no new sign-in.
  ASSERT_EQ(app_.Quit(), 0);
  signInRequests_ = 0;
  app_.Launch();
  ASSERT_TRUE(SeesHomePage());
  EXPECT_EQ(signInRequests_, 0);

  // A code works once, and is refused from then on.
  app_.PhotographKiosk();
  display_.Click(kQrButton);
  ASSERT_NO_FATAL_FAILURE(ExpectAcceptance(1));
  display_.Click(kQrButton);
  ASSERT_TRUE(SeesRefusal());
  EXPECT_THAT(app_.Log(), HasSubstr("AuthResult False"));

  // Scanning has gone on, so the next code is accepted.
  app_.PhotographKiosk();
  ASSERT_NO_FATAL_FAILURE(ExpectAcceptance(2));

  display_.Click(kQrButton);
  ASSERT_TRUE(SeesRefusal());
  display_.Click(kBackButton);
  ASSERT_TRUE(SeesHomePage());

  ASSERT_NO_FATAL_FAILURE(AnswerSignOut(kNoButton));
  ASSERT_TRUE(SeesHomePage());
  EXPECT_EQ(signOutRequests_, 0);
  ASSERT_NO_FATAL_FAILURE(AnswerSignOut(kYesButton));
  ASSERT_TRUE(SeesSignInPage());
  EXPECT_EQ(signOutRequests_, 1);

  EXPECT_EQ(app_.Quit(), 0);
  EXPECT_THAT(app_.Log(), Not(HasSubstr("[Exception]")));
}

}  // namespace
}  // namespace tests
