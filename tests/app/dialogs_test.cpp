/*
 * Checks how the app's dialogs fade, time out, replace one another and report their answers. Most
 * tests ask through Ask, which collects the answers in one list, then move time on with RunFor and
 * compare the list. The dialogs belong to the main scene, so the fixture opens the home page
 * first; the spinner needs no more than a bare engine.
 */
#include "app/dialogs/loading_spinner.h"
#include "app/dialogs/ui_confirm.h"
#include "app/dialogs/ui_message_box.h"
#include "app/dialogs/ui_toast.h"
#include "app_test.h"

namespace Tavo::Vazodez {

using platform::AudioClip;
using platform::MakeAsset;
using platform::Ref;
using platform::Scenes;
using platform::StereoSample;
using platform::Transform;
namespace {

using testing::AllOf, testing::ElementsAre, testing::Gt, testing::IsEmpty, testing::Lt;

class DialogTest : public ScriptedAppTest {
 protected:
  void SetUp() override { OpenHome(); }

  // A duration of 0 sets no time limit. The question is part of the recorded answer, so a callback
  // that comes twice, late or from the wrong message shows up in the list.
  int Ask(const std::string& question, float duration = 0) {
    return UIConfirm::Show(question, "예", "아니오", duration, [this, question](bool yes) {
      answers.push_back(question + (yes ? " yes" : " no"));
    });
  }

  std::vector<std::string> answers;
};

TEST_F(DialogTest, FadesInStaysForItsTimeAndCallsBackOnceItHasFadedOut) {
  const Ref<UIToast> toast = UIToast::main();
  bool closed = false;
  const int id = UIToast::Show("안녕", 3, [&] { closed = true; });
  EXPECT_EQ(Toast(), "안녕");
  EXPECT_EQ(toast->cg->Alpha(), 0);
  // Just short of the 3 s. At 3.16 s the toast is fading and its id no longer counts as shown, yet
  // the callback waits; by 3.36 s both are done.
  RunFor(2.96);
  EXPECT_EQ(toast->cg->Alpha(), 1);
  EXPECT_TRUE(UIToast::IsShow(id));

  RunFor(0.2);
  EXPECT_FALSE(UIToast::IsShow(id));
  EXPECT_THAT(toast->cg->Alpha(), AllOf(Gt(0), Lt(1)));
  EXPECT_FALSE(closed);
  RunFor(0.2);
  EXPECT_TRUE(closed);
  EXPECT_EQ(Toast(), "");
}

TEST_F(DialogTest, ANewMessageReplacesOneThatIsShownAndItsTimer) {
  const int first = Ask("first", 1);
  RunFor(0.5);
  const int second = Ask("second");
  EXPECT_EQ(UIConfirm::main()->cg->Alpha(), 0);
  // Goes well past the first question's 1 s, so a timer left over from it would have closed the
  // second.
  RunFor(2);
  EXPECT_FALSE(UIConfirm::IsShow(first));
  EXPECT_TRUE(UIConfirm::IsShow(second));

  Tap(UIConfirm::main(), "Ok");
  RunFor(0.4);
  // With nothing on show this must add no answer. The replaced first question gets none either.
  UIConfirm::HideAll();
  RunFor(0.4);
  EXPECT_THAT(answers, ElementsAre("second yes"));
}

TEST_F(DialogTest, AMessageThatIsFadingOutEndsWithItsOwnCallback) {
  Ask("first");
  UIConfirm::main()->Ok();
  RunFor(0.1);
  EXPECT_TRUE(UIConfirm::IsShowAny());
  Ask("second", 1);
  // The first was already answered, so its "yes" is delivered at once when the second takes its
  // place, without waiting for the rest of the fade.
  EXPECT_THAT(answers, ElementsAre("first yes"));
  // Covers the 1 s and the fade-out; running out of time counts as "no".
  RunFor(1.4);
  EXPECT_THAT(answers, ElementsAre("first yes", "second no"));
}

TEST_F(DialogTest, ASecondTapDoesNotChangeTheAnswer) {
  Ask("once");
  UIConfirm::main()->Cancel();
  // Comes while the dialog is fading out, when the answer is already settled.
  UIConfirm::main()->Ok();
  RunFor(0.4);
  EXPECT_THAT(answers, ElementsAre("once no"));
}

TEST_F(DialogTest, ACallbackMayShowTheNextMessage) {
  // The callback reads its captured copy after Show has put another message in place, so the
  // dialog must keep the running callback alive until it returns. A text of 100 characters is too
  // long for the usual in-object string buffers and lives on the heap.
  const std::string next(100, 'n');
  UIMessageBox::Show("first", "확인", 0, [next, this] {
    UIMessageBox::Show(next, "닫기", 0);
    answers.push_back(next);
  });
  RunFor(0.4);
  Tap(UIMessageBox::main(), "Hide");
  RunFor(1);
  EXPECT_THAT(answers, ElementsAre(next));
  EXPECT_TRUE(UIMessageBox::IsShowAny());
  EXPECT_EQ(UIMessageBox::main()->cg->Alpha(), 1);
  EXPECT_EQ(UIMessageBox::main()->confirmTextGroup->text(), "닫기");
}

TEST_F(DialogTest, StoppingOrLeavingTheSceneCallsNobody) {
  Ask("stopped");
  UIConfirm::StopAll();
  RunFor(0.4);
  EXPECT_FALSE(UIConfirm::IsShowAny());

  Ask("left");
  UIConfirm::main()->Ok();
  // While the service is held, the loaded scene has no dialogs, which is what the -1 results below
  // depend on.
  service.Hold();
  Scenes::Load(0);
  RunFor(0.4);
  EXPECT_EQ(Ask("no dialog"), -1);
  EXPECT_EQ(UIToast::Show("no dialog", 1), -1);
  UIConfirm::HideAll();
  // The -1 of a failed Show may be passed on to IsShow, which must not take it for a message.
  EXPECT_FALSE(UIConfirm::IsShow(-1) || UIConfirm::IsShowAny());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(DialogTest, ClosesWithoutAFadeToo) {
  UIConfirm::main()->fadeDuration = 0;
  Ask("sudden");
  UIConfirm::main()->Ok();
  // No frame has run since Ok, so closing and calling back must both happen inside it.
  EXPECT_FALSE(UIConfirm::IsShowAny());
  EXPECT_THAT(answers, ElementsAre("sudden yes"));
}

TEST_F(DialogTest, AMessageWithASoundStaysAsLongAsThatPlays) {
  // 8000 samples at 8000 a second last 1 s: still playing at 0.9 s, and gone with its fade by 1.4
  // s. No duration is passed.
  const Ref<AudioClip> clip = MakeAsset<AudioClip>(std::vector<StereoSample>(8000), 8000);
  const std::vector<Ref<Dialog>> dialogs{UIConfirm::main(), UIMessageBox::main(), UIToast::main()};
  UIConfirm::Show("소리", clip, "예", "아니오");
  UIMessageBox::Show("소리", clip, "확인");
  UIToast::Show("소리", clip);
  RunFor(0.9);
  for (const Ref<Dialog>& dialog : dialogs) {
    EXPECT_TRUE(dialog->audioSource->IsPlaying());
    EXPECT_EQ(dialog->cg->Alpha(), 1);
  }
  RunFor(0.5);
  for (const Ref<Dialog>& dialog : dialogs) EXPECT_FALSE(IsShown(dialog->ui));
}

using LoadingSpinnerTest = tests::EngineTest;

TEST_F(LoadingSpinnerTest, TurnsInWholeSteps) {
  const Ref<Transform> spinner =
      NewObject("Spinner")->AddComponent<LoadingSpinner>()->GetTransform();
  RunFrame(0.1);
  EXPECT_NEAR(spinner->LocalEulerAngles().z, 330, 0.01);
  // One long frame must make up for the steps it spans: at 1.05 s in all the spinner is back at 0,
  // not one step further at 300.
  RunFrame(0.95);
  EXPECT_NEAR(spinner->LocalEulerAngles().z, 0, 0.01);
}

}  // namespace
}  // namespace Tavo::Vazodez
