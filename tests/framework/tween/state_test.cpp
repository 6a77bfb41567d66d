/*
 * Drives tween states through their whole life: callbacks, cancelling, replaying, pooling, stale
 * keys and text output. Tests mostly make a tween with the fixture's `Recorded` or `Named`, step
 * it frame by frame, and compare what its callbacks left in `values` or `notes`. The first frame
 * applies the start value, so a tween of 1 in frames of 0.5 yields 0, 0.5 and 1. A stopped state
 * can be handed out again at the same address, so an old reference may already mean another tween.
 * Messages a test provokes must be taken from `log`, since TearDown expects it empty.
 */
#include <thread>
#include <type_traits>

#include "framework/tween/transform_actions.h"
#include "tween_fixture.h"

namespace tests {

using namespace ZAvedureve;
using namespace ZAvedureve::TweenAction;
using platform::Fiber;
using platform::Format;
using platform::Subscription;
using platform::ToText;
using platform::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
namespace {

using TweenStateTest = TweenFixture;

// Notes one letter per callback. It has no cancel callback of its own, so a cancelled tween
// reaches it through `OnTweenComplete`.
struct Listener : ITweenStart, ITweenUpdate, ITweenCompleteOrCancel {
  explicit Listener(std::string& notes) : notes(notes) {}
  void OnTweenStart(STweenState&) override { notes += "S "; }
  void OnTweenUpdate(STweenState&) override { notes += "U "; }
  void OnTweenComplete(STweenState&) override { notes += "C "; }
  std::string& notes;
};

TEST_F(TweenStateTest, CallsBackInOrder) {
  // `std::any_cast` converts nothing: the argument has to be stored as a `const char*`, and a
  // `std::string` would throw.
  const auto note = [&](const std::any& text) { notes += std::any_cast<const char*>(text); };
  STweenState& tween = STween::Play<ActionFloat>(0, 1, 1, [&](float) { notes += "value "; });
  // Set after Play, the zero duration makes one frame carry the tween from start to completion, so
  // a single string shows the full order.
  tween.Duration(0).SetDelegater(std::make_shared<Listener>(notes));
  tween.SetOnStart(Note("s1 ")).SetOnStart(note, "s2 ").SetOnUpdate(Note("u1 "));
  tween.SetOnUpdate(note, "u2 ").SetOnComplete(Note("c1 ")).SetOnCancel(Note("never"));
  // With no argument given, the handler receives the tween itself as a `STweenState*`. The tween
  // is still listed as playing while its completion handlers run.
  tween.SetOnComplete([&](const std::any& self) {
    EXPECT_EQ(std::any_cast<STweenState*>(self), &tween);
    EXPECT_THAT(STween::GetStateAll(), ElementsAre(&tween));
    notes += "c2 ";
  });
  EXPECT_EQ(NotesOfFrame(), "s1 s2 S value u1 u2 U c1 c2 C ");
}

TEST_F(TweenStateTest, ACancelReachesTheDelegaterThatAsksForIt) {
  // Still a complete-or-cancel listener through its base, yet a cancel gives "X " alone, without a
  // "C " as well.
  struct Both : Listener, ITweenCancel {
    using Listener::Listener;
    void OnTweenCancel(STweenState&) override { notes += "X "; }
  };
  Recorded(1).SetDelegater(std::make_shared<Listener>(notes)).SetOnCancel(Note("x ")).Stop();
  STweenState& tween = Recorded(1).SetDelegater(std::make_shared<Both>(notes));
  tween.Stop();
  // A second stop adds nothing to the notes.
  tween.Stop();
  EXPECT_EQ(notes, "x C X ");
}

TEST_F(TweenStateTest, TheLastAnswerDecidesAndSilencesTheDelegater) {
  bool goesOn = true;
  STweenState& tween = Recorded(9).SetDelegater(std::make_shared<Listener>(notes));
  // Two handlers answer: the first false, the second `goesOn`. The tween lives on after the first
  // frame, so the later answer wins. "U " is missing from the notes because handlers that answer
  // keep the delegater's update from being called.
  tween.SetOnUpdate([] { return false; }).onUpdateFunc().Subscribe([&] { return goesOn; });
  EXPECT_EQ(NotesOfFrame(), "S ");
  goesOn = false;
  EXPECT_EQ(NotesOfFrame(), "C ");
}

TEST_F(TweenStateTest, SubscribersAddToAHandlerAndASetterReplacesThemAll) {
  STweenState& tween = Named("a");
  Subscription second;
  {
    // The `jthread` joins at the end of the block, so `second` is written before it is used.
    // Either thread may subscribe first, which is why both note the same "b".
    const std::jthread other([&] { second = tween.onUpdate().Subscribe(Note("b")); });
    tween.onUpdate().Subscribe(Note("b"));
  }
  EXPECT_EQ(NotesOfFrame(), "abb");
  second.Cancel();
  EXPECT_EQ(NotesOfFrame(), "ab");

  // The handler replaces itself while running and then reads its own capture, so the running
  // closure must outlive the replacement. The new handler waits for the next frame: "c" first,
  // then "d".
  tween.SetOnUpdate([&, own = std::string("c")] {
    tween.SetOnUpdate(Note("d"));
    notes += own;
  });
  EXPECT_EQ(NotesOfFrame(), "c");
  EXPECT_EQ(NotesOfFrame(), "d");
}

TEST_F(TweenStateTest, AKeyGoesStaleWithItsTween) {
  STweenState& state = Named("old");
  const STweenCK key = state;
  EXPECT_EQ(&key.State(), &state);
  key.Stop();
  // The pool has to return the same address here, or the stale key would not be tested against a
  // new tween living in its old state.
  ASSERT_EQ(&Named("new"), &state);

  for (const STweenCK& stale : {key, STweenCK(), STweenCK(STween::DUMMY())}) {
    EXPECT_FALSE(stale.IsPlaying());
    EXPECT_EQ(&stale.State(), &STween::DUMMY());
    // Stopping through a stale key must leave the new tween alone, which the final "new" confirms.
    stale.Stop();
  }
  EXPECT_EQ(NotesOfFrame(), "new");
}

TEST_F(TweenStateTest, WaitEndsWithTheTween) {
  Fiber wait = Recorded(1).Wait();
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(wait.Step());
    RunFrame(0.5);
  }
  EXPECT_FALSE(wait.Step());
  // A tween of zero length is over before any frame runs, so its wait ends on the first step.
  EXPECT_FALSE(Recorded(0).Wait().Step());
}

// The values split by run: 0, 0.5 until the restart; 0, 0.5, 1 to the end; 0, 1 in frames of 1;
// then a lone 0. Four runs give four "s".
TEST_F(TweenStateTest, AKeptTweenPlaysAgain) {
  STweenState& tween = Recorded(1).DontRelease().SetOnStart(Note("s"));
  EXPECT_FALSE(tween);
  tween.Stop();
  // Replay does nothing for a state that has never taken a step, hence the play count of 0.
  tween.Replay();
  EXPECT_EQ(STween::PlayCount(), 0);
  tween.Play();
  // Playing a tween that already plays neither restarts it nor steps it twice.
  tween.Play();
  RunFrames(2, 0.5);
  tween.Replay();
  RunFrames(4, 0.5);
  tween.Play();
  RunFrames(4, 1);
  // Stopped again before its next step, it is still a state that has run.
  tween.Replay();
  tween.Stop();
  tween.Replay();
  RunFrame(1);
  EXPECT_THAT(values, ElementsAre(0, 0.5, 0, 0.5, 1, 0, 1, 0));
  EXPECT_EQ(notes, "ssss");
  EXPECT_TRUE(tween);
}

TEST_F(TweenStateTest, OnlyWhatIsNotKeptGoesBackToThePools) {
  using enum STweenReleasable;
  for (const STweenReleasable kept : {None, State, Action, All}) {
    STweenState& first = Recorded(1).DontRelease(kept);
    // Read before the stop, because `second` may turn out to be the same state as `first`, and its
    // action would then be compared with itself.
    BaseTweenAction* const action = first._action;
    first.Stop();
    STweenState& second = Recorded(1);
    EXPECT_EQ(&second != &first, kept == State || kept == All) << ToText(kept);
    EXPECT_EQ(second._action != action, kept == Action || kept == All) << ToText(kept);
  }
}

TEST_F(TweenStateTest, WhatHasGoneBackCannotBeDriven) {
  const auto captured = std::make_shared<int>();
  STweenState& released = STween::Play<ActionFloat>(0, 1, 1, [captured](float) {});
  released.SetOnComplete([captured] {});
  STweenState& withoutAction = Recorded(1).DontRelease(STweenReleasable::State);
  RunFrames(2, 1);
  // Only the local pointer is left: the finished tween has dropped both the value callback and the
  // completion handler with their captures.
  EXPECT_EQ(captured.use_count(), 1);

  released.Replay();
  released.Play();
  STween::ReleaseState(released);
  EXPECT_EQ(STween::PlayCount(), 0);
  // Had the extra release put the state into the pool twice, both calls would return one address.
  EXPECT_NE(&Named("a"), &Named("b"));

  // Only the state was kept and its action went back, so the replay has nothing to run and logs
  // that.
  withoutAction.Replay();
  RunFrame();
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no action")));
}

TEST_F(TweenStateTest, ARunningStateThatWasGivenBackIsNotHandedOut) {
  STweenState& running = Named("a");
  // The state is given back while it still plays. The next play must report the duplicate and use
  // another state, so both tweens note their names.
  STween::ReleaseState(running);
  Named("b");
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Duplication State State(")));
  EXPECT_EQ(NotesOfFrame(), "ab");
}

TEST_F(TweenStateTest, DescribesItselfAndReportsWhatItsActionCannotDo) {
  LoadScene(R"({"objects": [{"name": "Cube"}]})");
  STweenState& tween = STween::Play<ActionMove>(Find("Cube")->GetTransform(), {1, 0, 0}, 2);
  // `From` gets a float where the action moves a `Vector3`: this is logged and the start stays at
  // zero, as the text below shows.
  tween.SetTag("Slide").PingPong(3).EaseBackOut().From(1.0f).SetActionUpdateVariableAlways(true);
  EXPECT_THAT(log.Take(),
              ElementsAre(HasSubstr("Not Match Variable Type ActionMove to float"),
                          HasSubstr("Is not support IUpdateVariableAlways. ActionMove")));
  EXPECT_EQ(tween.ToString(),
            Format("Slide(InstID:{0}/PlayId:1/Action:ActionMove(Target:Cube (Transform)"
                   "(First.scene/Cube))(from:{1}/to:{2})(Cur:{1})/Dur:2/Loop:PingPong(3)/"
                   "ease:easeBackOut/Release:All)",
                   tween.instanceID, Vector3(), Vector3::Right()));
}

// A state of the caller's would go into the pool when it stopped, and be handed out after it died.
TEST_F(TweenStateTest, OnlyTheEngineMakesStates) {
  // The trait judges access from outside the class, so a private constructor also counts as none.
  EXPECT_FALSE(std::is_default_constructible_v<STweenState>);
}

// One made elsewhere would tell a wrong address of its writes.
TEST_F(TweenStateTest, OnlyAStateOrAnActionMakesItsOwnFields) {
  // The inner parentheses stop the preprocessor from splitting the template arguments at their
  // comma.
  EXPECT_FALSE((std::is_constructible_v<STweenState::StepField<int>, STweenState&>));
  EXPECT_FALSE((std::is_constructible_v<StepFieldOwner::Place, STweenState&>));
}

TEST_F(TweenStateTest, AFieldFormatsAsItsValue) {
  STweenState& tween = Recorded(2).EaseX2In().UseLateUpdate();
  // The `F1` format reaches the wrapped float, giving "1.0", while the duration without a format
  // prints as "2".
  EXPECT_EQ(Format("{0} {1} {2} {3:F1}", tween._duration, tween._easeType, tween._lateUpdate,
                   tween._easePow),
            "2 easeX2In True 1.0");
}

}  // namespace
}  // namespace tests
