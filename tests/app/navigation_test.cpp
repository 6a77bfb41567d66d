#include "app/dialogs/ui_confirm.h"
#include "app/dialogs/ui_message_box.h"
#include "app/navigation/page_controller.h"
#include "app/navigation/state_controller.h"
#include "app_test.h"

namespace Tavo::Vazodez {

using platform::Application;
using platform::Ref;
namespace {

const std::string kExitHint = "종료하시려면 취소 버튼을 한번 더 눌러주세요.";

class NavigationTest : public ScriptedAppTest {
 protected:
  void SetUp() override {
    OpenHome();
    pages = PageController::main();
  }

  int HeaderState() const { return pages->headerAnimator->GetInteger("state"); }

  Ref<PageController> pages;
};

TEST_F(NavigationTest, TwoQuickPressesOnTheHomePageQuit) {
  for (int press = 0; press < 2; ++press) {
    PressBackKey();
    EXPECT_EQ(Toast(), kExitHint);
    RunFor(0.8);
    EXPECT_FALSE(Application::IsQuitRequested());
  }
  PressBackKey();
  RunFor(0.7);
  EXPECT_TRUE(IsShown(pages->radioHome));
  PressBackKey();
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(NavigationTest, TheKeyAndTheHeadersButtonLeadBackToTheHomePage) {
  const std::function<void()> key = [this] { PressBackKey(); };
  const std::function<void()> button = [this] { Tap(StateController::main(), "Back"); };
  for (const auto& goBack : {key, button}) {
    Tap(pages, "OpenNewGame");
    RunFor(0.5);
    EXPECT_TRUE(IsShown(pages->radioNewGame));
    EXPECT_FALSE(IsShown(pages->radioHome));
    EXPECT_EQ(HeaderState(), 1);

    goBack();
    EXPECT_TRUE(IsShown(pages->radioHome));
    EXPECT_FALSE(IsShown(pages->radioNewGame));
    EXPECT_EQ(HeaderState(), 0);
    EXPECT_EQ(Toast(), "");
  }
  PressBackKey();
  EXPECT_EQ(Toast(), kExitHint) << "The home page is on the stack once";
}

TEST_F(NavigationTest, TheKeyClosesTheMessageBoxAndThenTheQuestion) {
  std::optional<bool> answer;
  UIConfirm::Show("질문", "예", "아니오", 0, [&](bool yes) { answer = yes; });
  UIMessageBox::Show("알림", "확인", 0);
  PressBackKey();
  RunFor(0.4);
  EXPECT_FALSE(UIMessageBox::IsShowAny());
  EXPECT_TRUE(UIConfirm::IsShowAny());

  PressBackKey();
  RunFor(0.4);
  EXPECT_EQ(answer, false);
  EXPECT_EQ(Toast(), "");
}

TEST_F(NavigationTest, APageOutsideTheGroupIsActivatedAndAnEmptyStackIsLeftAlone) {
  const Ref<StateController> states = StateController::main();
  const Ref<StateItem> loose = NewObject("Loose")->AddComponent<StateItem>();
  pages->OpenNewGame();
  loose->GetSceneObject()->SetActive(false);
  states->Back();
  EXPECT_TRUE(IsShown(loose));
  EXPECT_EQ(HeaderState(), 1);

  states->ClearStates();
  states->Back();
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(HeaderState(), 1);
}

}  // namespace
}  // namespace Tavo::Vazodez
