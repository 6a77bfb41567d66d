/*
 * Runs the tween engine frame by frame and checks which values, handlers and log lines come out,
 * and in what order. Tweens from Recorded leave their values in `values`, those from Named and the
 * Note handlers write to `notes`, and NotesOfFrame runs a frame and returns its notes. Many tests
 * look at what user code may do inside a step: stop, replace or replay a tween, destroy a target,
 * throw, or run another pass. A tween's first step writes its start and time counts from there, so
 * two frames bring it into the middle of a leg.
 */
#include <random>

#include "framework/tween/s_tween_host.h"
#include "framework/tween/transform_actions.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "tween_fixture.h"

namespace tests {

using namespace ZAvedureve;
using namespace ZAvedureve::TweenAction;
using platform::Color;
using platform::Curve;
using platform::Engine;
using platform::Error;
using platform::Format;
using platform::Ref;
using platform::SceneObject;
using platform::Scenes;
using platform::ScriptComponent;
using platform::Time;
using platform::Transform;
using platform::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TweenEngineTest = TweenFixture;

TEST_F(TweenEngineTest, PlaysTheValuesThatItsSettingsAskFor) {
  using State = STweenState;
  // Frames last 0.25 s and the first one writes the start. Time past the end of a leg is dropped:
  // with 0.4 s the values are 0, 0.625 and, at 0.5 s, 1; the next leg then gives 0.625 again one
  // frame later. A leg's end and the next one's start share a frame, so no extra 0 appears.
  const struct {
    const char* name;
    void (*configure)(State&);
    std::vector<float> expected;
  } cases[] = {
      {"once", [](State&) {}, {0, .25, .5, .75, 1}},
      {"overshot end", [](State& s) { s.Duration(0.4f).Clamp(2); }, {0, .625, 1, .625, 1}},
      {"delay", [](State& s) { s.Duration(.5).Delay(.5).Clamp(2); }, {0, 0, 0, .5, 1, .5, 1}},
      {"one loop", [](State& s) { s.Duration(.5).Clamp(1); }, {0, .5, 1}},
      {"ping-pong",
       [](State& s) { s.Duration(.5).PingPong(2).EaseX2In(); },
       {0, .25, 1, .25, 0, .25, 1, .25, 0}},
      {"mirrored",
       [](State& s) { s.Duration(.5).PingPong(1).EaseX2In().EaseReverse(); },
       {0, .25, 1, .75, 0}},
      {"power", [](State& s) { s.Duration(.5).EasePow(3); }, {0, .125, 1}},
      {"no power", [](State& s) { s.Duration(.5).EasePow(0); }, {0, .5, 1}},
      {"curve", [](State& s) { s.Duration(.5).Ease(Curve::Linear(0, 2, 1, 4)); }, {2, 3, 4}},
      {"no curve", [](State& s) { s.Duration(.5).Ease(std::nullopt); }, {0, .5, 1}},
      {"function",
       [](State& s) { s.Duration(.5).Ease([](float t) { return -t; }).Ease(Curve()); },
       {0, -.5, -1}},
      {"begin", [](State& s) { s.Duration(.25).BeginApplying().From(5.0f).To(7.0f); }, {5, 5, 7}},
      {"no duration", [](State& s) { s.Duration(0).EaseExpoOut(); }, {1}},
      {"next frame", [](State& s) { s.Duration(STween::NZero(0)); }, {0, 1}},
      {"options",
       [](State& s) {
         // The first two frames write 0 because of the delay; then half the leg gives 0.5 squared,
         // 0.25, and the way back repeats it without a second delay.
         s.Duration(.5).Set({.delay = .25,
                             .loop = 1,
                             .loopType = SLoopType::PingPong,
                             .ease = SEasingType::easeX2In});
       },
       {0, 0, .25, 1, .25, 0}},
  };
  // Every case reuses the state of the one before, so a setting that lingered would show.
  for (const auto& [name, configure, expected] : cases) {
    values.clear();
    configure(Recorded(1));
    RunFrames(12, 0.25);
    EXPECT_THAT(values, testing::Pointwise(testing::FloatEq(), expected)) << name;
    EXPECT_EQ(STween::PlayCount(), 0) << name;
  }

  // Clamp without a count loops on: after 5 s of frames the 0.25 s tween still runs.
  Recorded(0.25f).Clamp();
  RunFrames(20, 0.25);
  EXPECT_EQ(STween::PlayCount(), 1);
}

TEST_F(TweenEngineTest, FollowsItsOwnPassAndClock) {
  // Written as a plain field and started first, yet heard last: the late pass follows the ordinary
  // one.
  Named("late ")._lateUpdate = true;
  Named("early ");
  EXPECT_EQ(NotesOfFrame(), "early late ");
  Named("later ").UseLateUpdate();
  EXPECT_EQ(NotesOfFrame(), "early late later ");

  Time::SetScale(0);
  Recorded(1);
  Recorded(1).UseUnscaledTime();
  RunFrames(2, 0.5);
  // Frame by frame: 0 and 0, then 0 from the tween whose clock stands still and 0.5 from the
  // unscaled one.
  EXPECT_THAT(values, ElementsAre(0, 0, 0, testing::FloatEq(0.5)));
}

TEST_F(TweenEngineTest, AStepByHandSaysWhetherItEndedTheTween) {
  STweenState& tween = Recorded(1);
  EXPECT_FALSE(STween::UpdateTween(tween));
  // The first step wrote the start, 0. With no duration left to wait for, this one writes 1 and
  // ends the tween; the dummy below has nothing to end.
  EXPECT_TRUE(STween::UpdateTween(tween.Duration(0)));
  EXPECT_FALSE(STween::UpdateTween(STween::DUMMY()));
  EXPECT_THAT(values, ElementsAre(0, 1));
}

TEST_F(TweenEngineTest, GoesOnFromWhereItWasPaused) {
  STweenState& tween = Recorded(1);
  RunFrames(2, 0.25);
  tween.Pause();
  RunFrames(8, 0.25);
  EXPECT_TRUE(tween.IsPause());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  RunFrame(0.25);
  EXPECT_THAT(values, ElementsAre(0, 0.25, 0.5));
}

TEST_F(TweenEngineTest, AnInactiveCheckObjectCancelsButADestroyedOneDoesNot) {
  struct Script : ScriptComponent {};
  const auto hidden = NewObject("Hidden"), gone = NewObject("Gone");
  const auto script = NewObject("Script")->AddComponent<Script>();
  Named("a").Check(hidden).SetOnCancel(Note("A"));
  Named("b").Check(script).SetOnCancel(Note("B"));
  Named("c").Check(gone);
  // Clearing the field takes the check away, so hiding the object later must not cancel this
  // tween.
  Named("d").SetOnCancel(Note("D")).Check(hidden)._checkSceneObject = nullptr;
  EXPECT_EQ(NotesOfFrame(), "abcd");

  // An inactive object and a disabled behaviour both cancel; the destroyed object leaves "c"
  // running, as if it had no check.
  hidden->SetActive(false);
  script->SetEnabled(false);
  DestroyImmediate(gone);
  EXPECT_EQ(NotesOfFrame(), "ABcd");
}

TEST_F(TweenEngineTest, ATweenStartedInAPassJoinsItUnlessTheLastOneStartedIt) {
  // While "a" is stepped, "b" still follows, so the pass goes on to the appended "c". That one is
  // the last when it starts "d", which therefore waits for the next frame.
  Named("a").SetOnStart([&] { Named("c").SetOnStart([&] { Named("d"); }); });
  Named("b");
  EXPECT_EQ(NotesOfFrame(), "abc");
  EXPECT_EQ(NotesOfFrame(), "abcd");
}

TEST_F(TweenEngineTest, StoppingTheNextTweenSkipsNoOther) {
  STweenCK next;
  const auto replaceNext = [&] {
    next.Stop();
    Named("n");
  };
  Named("a").SetOnStart(replaceNext);
  next = Named("b");
  Named("c");
  EXPECT_EQ(NotesOfFrame(), "acn");
  STween::StopAll();

  Named("a").SetOnStart(replaceNext);
  next = Named("b");
  EXPECT_EQ(NotesOfFrame(), "an");
  STween::StopAll();

  // Completing "a" stops "b" before StopAll gets to it, so "b" is heard as cancelled, not
  // completed, and "c" is still completed.
  Named("a").SetOnComplete([&] { next.Stop(); });
  next = Named("b").SetOnCancel(Note("B"));
  Named("c").SetOnComplete(Note("C"));
  notes.clear();
  STween::StopAll(true);
  EXPECT_EQ(notes, "BC");
  EXPECT_EQ(STween::PlayCount(), 0);
}

TEST_F(TweenEngineTest, APassInsideAStepLeavesOutThatTween) {
  STweenCK next;
  // The inner pass leaves out "a", ends "b" before its own note, and steps "c". Then "a" finishes
  // its step and the outer pass reaches "c" again: c, a, c.
  Named("a").SetOnStart([] { STween::UpdateAll(false); });
  next = Named("b").SetOnStart([&] { next.Stop(); });
  Named("c");
  EXPECT_EQ(NotesOfFrame(), "cac");
}

TEST_F(TweenEngineTest, ATweenThatStopsItselfEndsItsStepAndSparesItsSuccessor) {
  for (const std::string_view moment : {"start", "setter", "update"}) {
    STweenCK key;
    // Too large for a function's own buffer, so that a sanitizer sees it go too early.
    const auto replaceAt = [&, moment, mark = std::string(40, '!')](std::string_view now) {
      // Takes any arguments, so that one closure serves as setter, start handler and update
      // handler. It reads its captured mark after stopping the tween, so the engine must keep the
      // closure alive until it returns.
      return [&, moment, mark, now](auto...) {
        if (now != moment) return;
        key.Stop();
        Recorded(1).SetOnComplete(Note("done"));
        notes += mark.back();
      };
    };
    key = STween::Play<ActionFloat>(5, 6, 1, replaceAt("setter"))
              .Duration(0)
              .SetOnStart(TweenHandler(replaceAt("start")))
              .SetOnUpdate(TweenHandler(replaceAt("update")))
              .SetOnUpdate([&](const std::any&) { notes += "+"; });
    values.clear();
    notes.clear();
    RunFrames(4, 0.5);
    EXPECT_THAT(values, ElementsAre(0, 0.5, 1)) << moment;
    // The next handler of the same moment still runs.
    EXPECT_EQ(notes, moment == "update" ? "!+done" : "!done") << moment;
  }
}

TEST_F(TweenEngineTest, EveryHandlerOfAMomentRunsAfterAnEarlierOneStoppedTheTween) {
  struct Told : ITweenStart, ITweenUpdate {
    explicit Told(std::string& notes) : notes_(notes) {}
    void OnTweenStart(STweenState& /*state*/) override { notes_ += "told "; }
    void OnTweenUpdate(STweenState& /*state*/) override { notes_ += "told "; }
    std::string& notes_;
  };
  STweenCK key;
  const auto first = [&] {
    notes += "first ";
    key.Stop();
  };
  const auto second = [&](const std::any& /*argument*/) { notes += "second "; };
  for (const bool atStart : {true, false}) {
    STweenState& tween = STween::PlayBase<ActionDelayCall>(60)
                             .SetOnCancel(Note("cancelled "))
                             .SetDelegater(std::make_shared<Told>(notes));
    if (atStart) {
      tween.SetOnStart(first).SetOnStart(second);
    } else {
      tween.SetOnUpdate(first).SetOnUpdate(second);
    }
    key = tween;
    // Start handlers come before the delegater, and the tween ends there, so no update follows. In
    // the update case the leading "told" is the delegater's start call and the last one its update
    // call.
    EXPECT_EQ(NotesOfFrame(),
              atStart ? "first cancelled second told " : "told first cancelled second told ");
    EXPECT_EQ(NotesOfFrame(), "");
  }
}

TEST_F(TweenEngineTest, AReplayWhileItIsPreparedPreparesItAgainAtTheNextStep) {
  STweenCK key;
  bool replayed = false;
  key = STween::Play<ActionFloat>(0, 1, 1,
                                  [&](float value) {
                                    notes += Format(" {0}", value);
                                    // Replays just once, at the first value, which BeginApplying
                                    // writes while the tween is being prepared; a replay at each
                                    // value would never get past the start.
                                    if (!std::exchange(replayed, true)) key.State().Replay();
                                  })
            .BeginApplying()
            .SetOnStart(Note(" start"));
  for (int frame = 0; frame < 4; ++frame) {
    RunFrame(0.25);
    notes += " |";
  }
  // Frame 1 still finishes its step after the replay. Frame 2 prepares again, so it writes 0
  // twice, but the start handler is not called a second time; then time runs on in steps of 0.25.
  EXPECT_EQ(notes, " 0 start 0 | 0 0 | 0.25 | 0.5 |");
}

TEST_F(TweenEngineTest, ACompletionThatStartsATweenGetsAnotherState) {
  STweenState* started = nullptr;
  STweenState& first = Recorded(0.5f);
  // The finishing tween still holds its state while its handlers run. As the last in the list it
  // starts the new one too late for this pass, so the new one writes its 0 in the third frame.
  first.SetOnComplete([&] { started = &Recorded(0.5f).SetOnStart(Note("started")); });
  RunFrames(3, 0.5);
  EXPECT_NE(started, &first);
  EXPECT_THAT(values, ElementsAre(0, 1, 0));
  EXPECT_EQ(notes, "started");
  EXPECT_EQ(STween::PlayCount(), 1);
}

TEST_F(TweenEngineTest, ATargetDestroyedByACallbackCancelsOnlyItsOwnTween) {
  const auto self = NewObject("Self"), other = NewObject("Other");
  STween::Play<ActionMove>(self->GetTransform(), {1, 0, 0}, 1)
      .SetOnStart([self] { DestroyImmediate(self); })
      .SetOnCancel(Note("A"));
  Named("b").SetOnStart([other] { DestroyImmediate(other); });
  STween::Play<ActionMove>(other->GetTransform(), {1, 0, 0}, 1).SetOnCancel(Note("C"));
  Named("d");

  // Each move fails on its destroyed target and is cancelled with a log line of its own; "b",
  // which destroyed one of them, and "d" are stepped.
  EXPECT_EQ(NotesOfFrame(), "AbCd");
  EXPECT_THAT(log.Take(),
              ElementsAre(HasSubstr("DestroyedObjectError"), HasSubstr("DestroyedObjectError")));
  EXPECT_EQ(NotesOfFrame(), "bd");
}

TEST_F(TweenEngineTest, ATargetDestroyedBetweenStepsCancelsItsTween) {
  const auto cube = NewObject("Cube");
  STween::Play<ActionMoveLocal>(cube->GetTransform(), {1, 0, 0}, 1).SetOnCancel(Note("cancelled"));
  EXPECT_EQ(NotesOfFrame(), "");
  DestroyImmediate(cube);
  EXPECT_EQ(NotesOfFrame(), "cancelled");
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("DestroyedObjectError")));
}

// A move of x from 0 to 1 over 1 s, with frames of 0.25 s: a field is written after its second
// step (its third where the way back matters), and the next step reads it as it stands.
TEST_F(TweenEngineTest, AFieldWrittenBetweenStepsCountsFromTheNextStep) {
  struct Script : ScriptComponent {};
  const Ref<Transform> cube = NewObject("Cube")->GetTransform();
  const Ref<Transform> other = NewObject("Other")->GetTransform();
  const auto hidden = NewObject("Hidden");
  hidden->SetActive(false);
  const auto script = NewObject("Script")->AddComponent<Script>();
  script->SetEnabled(false);

  const auto move = [&] { return &STween::Play<ActionMoveLocal>(cube, {}, {1, 0, 0}, 1); };
  // The cast is unchecked, so this may be used just on rows whose start is `move`.
  const auto moved = [](STweenState& s) -> ActionMoveLocal& {
    return static_cast<ActionMoveLocal&>(*s._action);
  };
  int writes = 0;
  // Moves the cube itself, so that each of its steps can be counted.
  const auto counted = [&] {
    return &STween::Play<ActionFloat>(0, 1, 1, [&, cube](float x) {
      ++writes;
      cube->SetLocalPosition({x, 0, 0});
    });
  };
  const auto coloured = [&] {
    const Color black(0, 0, 0, 1), red(1, 0, 0, 1);
    return &STween::Play<ActionColor>(black, red, 1, [cube](Color c) {
      cube->SetLocalPosition({c.r, c.g, c.b});
    });
  };
  // Each row starts a tween, runs stepsBefore frames, writes to the state, runs stepsAfter frames
  // and expects `position`. With nothing written the third step is at 0.5. A duration of 2 gives
  // 0.5 / 2 = 0.25. On the way back of a 0.5 s ping-pong, the reversed square is 1 - 0.5 * 0.5 =
  // 0.75, not 0.25.
  const struct {
    const char* name;
    std::function<STweenState*()> start;
    std::function<void(STweenState&)> write;
    Vector3 position;
    int stepsBefore = 2;
    /// The unscaled clock is ahead of the scaled one by as long as the scaled one has been stopped.
    bool unscaled = false;
    int stepsAfter = 1;
  } cases[] = {
      {"nothing", move, [](STweenState&) {}, {.5, 0, 0}},
      {"duration", move, [](STweenState& s) { s._duration = 2; }, {.25, 0, 0}},
      {"duration by its setter", move, [](STweenState& s) { s.Duration(2); }, {.25, 0, 0}},
      {"ease", move, [](STweenState& s) { s._easeType = SEasingType::easeX2In; }, {.25, 0, 0}},
      {"power", move, [](STweenState& s) { s._easePow = 2; }, {.25, 0, 0}},
      {"curve",
       [&] { return &move()->Ease(SEasingType::animationCurve); },
       [](STweenState& s) { s._easeCurve = Curve::Linear(0, 2, 1, 4); },
       {3, 0, 0}},
      {"reversed ease on the way back",
       [&] { return &move()->Duration(.5).PingPong().EaseX2In(); },
       [](STweenState& s) { s._easeReverse = true; },
       {.75, 0, 0},
       3},
      {"unscaled clock",
       move,
       [](STweenState& s) {
         s._unscaledTime = true;
         Time::SetScale(0);
       },
       {.5, 0, 0},
       2,
       true},
      {"late pass, which steps it once",
       [&] {
         // Puts a tween in the late pass beforehand. The counted one then joins that pass, and the
         // limit on writes shows that it is not stepped by both.
         STween::PlayBase<ActionDelayCall>(60).UseLateUpdate().SetTag("case");
         return counted();
       },
       [](STweenState& s) { s._lateUpdate = true; },
       {.5, 0, 0}},
      {"inactive check object",
       move,
       [&](STweenState& s) { s._checkSceneObject = hidden; },
       {.25, 0, 0}},
      {"disabled check behaviour",
       move,
       [&](STweenState& s) { s._checkBehaviour = script; },
       {.25, 0, 0}},
      {"delay, which is read at the first step",
       move,
       [](STweenState& s) { s._delay = 5; },
       {.5, 0, 0}},
      {"action",
       move,
       [&](STweenState& s) {
         // The new action must be filled in by hand, since Play does not do it here, and the old
         // one goes back to its pool before its pointer is overwritten. Half of 4 gives y 2.
         auto& upward = STween::NewAction<ActionMoveLocal>();
         upward.SetComponent(cube);
         upward.SetTo({0, 4, 0});
         upward.SetFrom({});
         STween::ReleaseAction(s._action);
         s._action = &upward;
       },
       {0, 2, 0}},
      {"start",
       move,
       [&](STweenState& s) {
         // A move adds a share of the stored difference to `from`: -1 + 0.5 * 1 = -0.5. Writing
         // `from` does not change the difference.
         moved(s).from = {-1, 0, 0};
       },
       {-.5, 0, 0}},
      {"difference",
       move,
       [&](STweenState& s) {
         moved(s).diff = {2, 0, 0};
       },
       {1, 0, 0}},
      {"end, which a move does not read",
       move,
       [&](STweenState& s) {
         moved(s).to = {2, 0, 0};
       },
       {.5, 0, 0}},
      {"end of a colour",
       coloured,
       [](STweenState& s) { static_cast<ActionColor&>(*s._action).to = Color(0, 1, 0, 1); },
       {0, .5, 0}},
      {"target", move, [&](STweenState& s) { moved(s)._target = other; }, {.25, 0, 0}},
      {"current value of a whole move, which its step writes over",
       move,
       [&](STweenState& s) {
         moved(s)._current = {0, 7, 0};
       },
       {.5, 0, 0}},
      {"loop kind, read at the end of the leg",
       move,
       [](STweenState& s) { s._loopType = SLoopType::PingPong; },
       {.75, 0, 0},
       4,
       false,
       2},
      {"loop count, read at the end of the leg",
       [&] { return &move()->Clamp(1); },
       [](STweenState& s) { s._loopCount = 0; },
       {.25, 0, 0},
       4,
       false,
       2},
      {"start of a value tween",
       counted,
       [](STweenState& s) { static_cast<ActionFloat&>(*s._action).from = -1; },
       {-.5, 0, 0}},
      {"setter of a value tween",
       counted,
       [&](STweenState& s) {
         static_cast<ActionFloat&>(*s._action)._target = [&, cube](float y) {
           ++writes;
           cube->SetLocalPosition({0, y, 0});
         };
       },
       {0, .5, 0}},
      {"argument of a value tween",
       [&] {
         return &STween::Play<ActionFloatObject<int>>(0, 0, 1, 1, [&, cube](int x, float y) {
           ++writes;
           cube->SetLocalPosition({static_cast<float>(x), y, 0});
         });
       },
       [](STweenState& s) { static_cast<ActionFloatObject<int>&>(*s._action).argument = 3; },
       {3, .5, 0}},
      {"current value of one axis",
       [&] { return &STween::Play<ActionMoveLocalX>(cube, 0.f, 1.f, 1); },
       [](STweenState& s) {
         // One axis is set and the rest of `_current` is written as it stands, so the 7 reaches
         // the cube.
         static_cast<ActionMoveLocalX&>(*s._action)._current = {0, 7, 0};
       },
       {.5, 7, 0}},
  };
  const auto runCases = [&](const char* engine) {
    for (const auto& [name, start, write, position, stepsBefore, unscaled, stepsAfter] : cases) {
      // The row with scale 0 stops the scaled clock for a frame of 0.25 s and so leaves the
      // unscaled one ahead. Taken at the start of a row, the lag is what switching clocks adds to
      // the tween's time: 0 in the first run, 0.25 in the second.
      const float lag = unscaled ? Time::UnscaledNow() - Time::Now() : 0;
      cube->SetLocalPosition({});
      STweenState& tween = start()->SetTag("case");
      RunFrames(stepsBefore, 0.25);
      write(tween);
      writes = 0;
      RunFrames(stepsAfter, 0.25);
      EXPECT_EQ(cube->LocalPosition(), position + Vector3(lag, 0, 0)) << name << ", " << engine;
      EXPECT_LE(writes, stepsAfter) << name << ", " << engine;
      // Undoes the row that set the scale to 0. The tag in the next call ends the row's tweens but
      // spares the crowd.
      Time::SetScale(1);
      STween::StopAll("case", false);
    }
  };
  runCases("fresh");

  // Tweens started and stopped at random leave the states in no order, and keep running.
  std::vector<STweenCK> crowd(40);
  std::vector<Ref<Transform>> crowded;
  for (std::size_t index = 0; index < crowd.size(); ++index) {
    crowded.push_back(NewObject("Crowd")->GetTransform());
  }
  std::mt19937 random(1);
  for (int round = 0; round < 20; ++round) {
    for (std::size_t index = 0; index < crowd.size(); ++index) {
      if (random() % 2 == 0) continue;
      crowd[index].Stop();
      // Clamp keeps the crowd looping, so all 40 are still there for the count at the end.
      crowd[index] = STween::Play<ActionMoveLocal>(crowded[index], {}, {1, 1, 1}, 1).Clamp();
    }
    RunFrame(0.25);
  }
  runCases("after churn");
  EXPECT_EQ(STween::PlayCount(), 40);
}

// Setters reach the next step as the fields do.
TEST_F(TweenEngineTest, AMoveUnderWayFollowsEveryChangeAtItsNextStep) {
  // The last row destroys `other`, which an earlier row takes as its target, so it must stay last.
  const auto cube = NewObject("Cube"), other = NewObject("Other");
  const struct {
    const char* name;
    std::function<void(STweenState&)> change;
    float x;
  } cases[] = {
      {"nothing", [](STweenState&) {}, 0.5},
      {"duration", [](STweenState& s) { s.Duration(2); }, 0.25},
      {"ease", [](STweenState& s) { s.EaseX2In(); }, 0.25},
      {"power", [](STweenState& s) { s.EasePow(2); }, 0.25},
      {"from",
       [](STweenState& s) {
         // Unlike a write to the `from` field, the setter also brings the difference up to date:
         // halfway from -1 to 1 is 0, not -0.5.
         s.From(Vector3{-1, 0, 0});
       },
       0},
      {"to",
       [](STweenState& s) {
         s.To(Vector3{2, 0, 0});
       },
       1},
      {"the action's own to",
       [](STweenState& s) {
         static_cast<ActionMoveLocal*>(s._action.Value())->SetTo({2, 0, 0});
       },
       1},
      {"the action's target",
       [&](STweenState& s) {
         static_cast<ActionMoveLocal*>(s._action.Value())->SetComponent(other->GetTransform());
       },
       0.25},
      {"replay", [](STweenState& s) { s.Replay(); }, 0},
      {"pause", [](STweenState& s) { s.Pause(); }, 0.25},
      {"ease function", [](STweenState& s) { s.Ease([](float t) { return 2 * t; }); }, 1},
      {"update handler",
       [&](STweenState& s) {
         // Update handlers run after the action has written, so the 9 stands.
         s.SetOnUpdate([&] { cube->GetTransform()->SetLocalPosition({9, 0, 0}); });
       },
       9},
      {"another object dies", [&](STweenState&) { DestroyImmediate(other); }, 0.5},
  };
  for (const auto& [name, change, x] : cases) {
    STweenState& tween = STween::Play<ActionMoveLocal>(cube->GetTransform(), {}, {1, 0, 0}, 1);
    RunFrames(2, 0.25);
    ASSERT_FLOAT_EQ(cube->GetTransform()->LocalPosition().x, 0.25f) << name;
    change(tween);
    RunFrame(0.25);
    EXPECT_FLOAT_EQ(cube->GetTransform()->LocalPosition().x, x) << name;
    STween::StopAll();
  }
}

TEST_F(TweenEngineTest, AMoveUnderWayFollowsItsOwnEasing) {
  const Ref<Transform> cube = NewObject("Cube")->GetTransform();
  for (const auto& [value, name] : NamesOf(SEasingType())) {
    const auto type = static_cast<SEasingType>(value);
    STween::Play<ActionMoveLocal>(cube, {}, {1, 0, 0}, 1).Ease(type);
    // The first step starts the tween; the next two are in the middle of its leg.
    RunFrame(0.25);
    for (const float progress : {0.25f, 0.5f}) {
      RunFrame(0.25);
      EXPECT_FLOAT_EQ(cube->LocalPosition().x, SEasing::Easing(type, progress)) << name;
    }
    STween::StopAll();
  }
}

// Its completion handlers run while it is still in the running list.
TEST_F(TweenEngineTest, AMoveStoppedUnderWayIsLeftOutOfAPassInItsHandlers) {
  const Ref<Transform> cube = NewObject("Cube")->GetTransform();
  STweenState& tween = STween::Play<ActionMoveLocal>(cube, {}, {1, 0, 0}, 1);
  RunFrames(2, 0.25);
  // The handler moves the cube and then runs a pass; a step of the tween in that pass would
  // overwrite the 5.
  tween.SetOnComplete([cube] {
    cube->SetLocalPosition({5, 0, 0});
    STween::UpdateAll(false);
  });
  tween.Stop(true);
  EXPECT_EQ(cube->LocalPosition(), Vector3(5, 0, 0));
}

TEST_F(TweenEngineTest, AMoveUnderWayHearsWhatAnEarlierStepOfThePassDidToIt) {
  const auto heard = NewObject("Heard"), gone = NewObject("Gone");
  std::function<void()> earlier = [] {};
  // Started first, so its update handler runs before the two moves are stepped. The handler calls
  // through a reference, so each assignment to `earlier` changes what the next pass does.
  STween::PlayBase<ActionDelayCall>(60).SetOnUpdate([&] { earlier(); });
  STweenState& listened = STween::Play<ActionMoveLocal>(heard->GetTransform(), {}, {1, 0, 0}, 1);
  STween::Play<ActionMoveLocal>(gone->GetTransform(), {}, {1, 0, 0}, 1)
      .SetOnCancel(Note("cancelled"));
  RunFrames(2, 0.25);

  earlier = [&] { listened.SetOnUpdate(Note("heard ")); };
  EXPECT_EQ(NotesOfFrame(), "heard ");
  earlier = [&] { DestroyImmediate(gone); };
  EXPECT_EQ(NotesOfFrame(), "heard cancelled");
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("DestroyedObjectError")));
}

// A value tween in the middle of a leg is stepped from its entry too, and its setter is user code.
TEST_F(TweenEngineTest, AValueTweenUnderWayIsGuardedAsAStepThroughItsState) {
  // `notes` is what the frame leaves behind and `logged` is a part of the error line, or null
  // where none is looked for. In the last row the inner pass steps "b" and the outer one steps it
  // again, hence "bb".
  const struct {
    const char* name;
    std::function<void(const STweenCK&)> inSetter;
    const char* notes;
    const char* logged;
  } cases[] = {
      {"stops itself", [](const STweenCK& key) { key.Stop(); }, "cancelled b", nullptr},
      {"raises", [](const STweenCK&) { throw Error("in the setter"); }, "cancelled b",
       "in the setter"},
      {"runs a pass", [](const STweenCK&) { STween::UpdateAll(false); }, "bb", nullptr},
  };
  for (const auto& [name, inSetter, expected, logged] : cases) {
    std::function<void()> once = [] {};
    int calls = 0;
    STweenCK key;
    key = STween::Play<ActionFloat>(0, 1, 1, [&](float) {
            ++calls;
            std::exchange(once, [] {})();
          }).SetOnCancel(Note("cancelled "));
    Named("b");
    RunFrames(2, 0.25);
    once = [&] { inSetter(key); };
    calls = 0;
    EXPECT_EQ(NotesOfFrame(), expected) << name;
    // A second call would mean that the inner pass had stepped the tween whose setter was still
    // running.
    EXPECT_EQ(calls, 1) << name;
    if (logged) {
      EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(logged))) << name;
    }
    STween::StopAll();
  }
}

/// As a function that takes any field of a state would write one.
template <class T>
void Write(STweenState::StepField<T>& field, T value) {
  field = value;
}

TEST_F(TweenEngineTest, TheLatePassHearsOfALateTweenWhicheverWayTheFlagWasWritten) {
  STweenState& tween = Recorded(60);
  RunFrames(2);
  Write(tween._lateUpdate, true);
  values.clear();
  RunFrames(3);
  // One value for each frame: the tween is neither skipped nor stepped by both passes.
  EXPECT_EQ(values.size(), 3u);
}

// A later tween that an earlier step's Update starts to listen to hears that same pass.
TEST_F(TweenEngineTest, AListenerAddedInAValueTweensSetterIsHeardLaterInThatPass) {
  const Ref<Transform> cube = NewObject("Cube")->GetTransform();
  std::function<void()> once = [] {};
  STween::Play<ActionFloat>(0, 1, 60, [&](float) { std::exchange(once, [] {})(); });
  STweenState& later = STween::Play<ActionMoveLocal>(cube, {}, {1, 0, 0}, 60);
  RunFrames(2);
  once = [&] { later.SetOnUpdate(Note("heard")); };
  EXPECT_EQ(NotesOfFrame(), "heard");
}

// The error's log line may reach code that runs a pass, which must not step the failing tween
// again.
TEST_F(TweenEngineTest, ATweenFailingWithoutAGuardIsProcessedWhileItIsCancelled) {
  const auto cube = NewObject("Cube");
  STween::Play<ActionMoveLocal>(cube->GetTransform(), {}, {1, 0, 0}, 60)
      .SetOnCancel(Note("cancelled "));
  RunFrames(2);
  bool inPass = false;
  const platform::ScopedSubscription passOnLog =
      SLog::Default().onLogging.Subscribe([&](auto, auto, const auto&) {
        // The flag stays set, so just the first log line runs a pass; otherwise a line logged in
        // that pass would lead back here.
        if (std::exchange(inPass, true)) return;
        STween::UpdateAll(false);
      });
  DestroyImmediate(cube);
  EXPECT_EQ(NotesOfFrame(), "cancelled ");
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("DestroyedObjectError")));
}

// It is given back once its setter has returned, not while it runs.
TEST_F(TweenEngineTest, AValueTweenThatStopsItselfInItsSetterGoesBackToItsPoolAfterTheStep) {
  std::function<void()> once = [] {};
  STweenState& stopping =
      STween::Play<ActionFloat>(0, 1, 60, [&](float) { std::exchange(once, [] {})(); });
  RunFrames(2);
  STweenState* startedInside = nullptr;
  once = [&] {
    stopping.Stop();
    startedInside = &Recorded(60);
  };
  RunFrame();
  EXPECT_NE(startedInside, &stopping);
  // Once the step is over the state is back, and the last one given back is handed out first.
  EXPECT_EQ(&Named("next"), &stopping);
}

// The running array grows, and every entry moves, while the pass is in the middle of the step.
TEST_F(TweenEngineTest, TweensStartedInsideAStepMayMoveEveryEntry) {
  std::function<void()> once = [] {};
  int steps = 0;
  STween::Play<ActionFloat>(0, 1, 60, [&](float) {
    ++steps;
    std::exchange(once, [] {})();
  });
  STween::Play<ActionFloat>(0, 1, 60, [&](float) { ++steps; });
  RunFrames(2);
  // Far more tweens than before, started from inside the first one's setter; the pass must find
  // its place again and step the second tween just once per frame.
  once = [&] {
    for (int i = 0; i < 900; ++i) STween::PlayBase<ActionDelayCall>(60);
  };
  steps = 0;
  RunFrames(2);
  EXPECT_EQ(steps, 4);
  EXPECT_EQ(STween::PlayCount(), 902);
}

TEST_F(TweenEngineTest, AnErrorCancelsItsTweenAlone) {
  const auto cube = NewObject("Cube");
  STween::Play<ActionMove>(cube->GetTransform(), {1, 0, 0}, 1).SetOnCancel(Note("cancelled "));
  // It ends in its first step and throws from its completion, after which cancelling it as well
  // would note "twice".
  STweenState& failing = Recorded(1).Duration(0).SetOnCancel(Note("twice "));
  failing.SetOnComplete([] { throw Error("in completion"); });
  Named("stepped");
  DestroyImmediate(cube);

  EXPECT_EQ(NotesOfFrame(), "cancelled stepped");
  EXPECT_THAT(log.Take(),
              ElementsAre(testing::ContainsRegex("ActionMove\\(Target:Null.*DestroyedObjectError"),
                          testing::ContainsRegex("State\\(InstID:.*in completion")));
  EXPECT_EQ(STween::PlayCount(), 1);
  // The state was given back in spite of the error, after the move's, so it is the next one handed
  // out.
  EXPECT_EQ(&Recorded(1), &failing);
}

TEST_F(TweenEngineTest, AnErrorWhileCancellingEndsOnlyThatPass) {
  const auto fail = [] { throw Error("again"); };
  // The start handler fails, and so does the handler for the cancelling that follows. The second
  // error leaves the pass, so "b" gets no step in this frame; "a" is gone by the next.
  Named("a").SetOnStart(fail).SetOnCancel(fail);
  Named("b");
  EXPECT_EQ(NotesOfFrame(), "");
  EXPECT_EQ(log.Take().size(), 1u);
  EXPECT_EQ(console.TakeErrors().size(), 1u);
  EXPECT_EQ(NotesOfFrame(), "b");
}

TEST_F(TweenEngineTest, FindsAndStopsByObjectTagReferenceAndAction) {
  struct Script : ScriptComponent {};
  const auto object = NewObject("Object");
  const auto script = object->AddComponent<Script>();
  STweenState* const a = &Named("a").Check(object).SetTag("tag");
  // Checks a component, yet is found by the object that the component sits on.
  STweenState* const b = &Named("b").Check(script).SetRef(script);
  STweenState* const c = &Recorded(9).SetRef(&notes);
  STweenState* const d = &Named("d").SetTag("tag").SetOnComplete(Note("D"));

  EXPECT_THAT(STween::Find(object), ElementsAre(a, b));
  EXPECT_THAT(STween::FindTag("tag"), ElementsAre(a, d));
  EXPECT_THAT(STween::FindRef(script.Get()), ElementsAre(b));
  STween::StateList list = STween::Find<VariableAction<float>>();
  // Adds to the list, where the search by the base action type has already put `c`; GetStateAll
  // below starts the list afresh.
  STween::FindRef(&notes, list);
  EXPECT_THAT(list, ElementsAre(c, c));
  STween::GetStateAll(list);
  EXPECT_THAT(list, ElementsAre(a, b, c, d));

  STween::StopAll(object, false);
  STween::StopAll(&notes, false);
  EXPECT_THAT(STween::GetStateAll(), ElementsAre(d));
  STween::StopAll("tag", true);
  EXPECT_EQ(notes, "D");
}

TEST_F(TweenEngineTest, StopAllSparesANewTweenInACollectedState) {
  STweenCK second;
  Named("a").SetTag("tag").SetOnCancel([&] {
    // Kept before the stop, to show that the new tween takes over the very state that StopAll has
    // collected for "b". StopAll must tell the two apart by more than the address.
    STweenState* const state = &second.State();
    second.Stop();
    EXPECT_EQ(&Named("new"), state);
  });
  second = Named("b").SetTag("tag");
  STween::StopAll("tag", false);
  EXPECT_EQ(NotesOfFrame(), "new");
}

TEST_F(TweenEngineTest, AdoptsAHostAndKeepsItAndItsFirstSizes) {
  const auto host = NewObject("Mine")->AddComponent<STweenHost>();
  host->SetEnabled(false);
  host->GetSceneObject()->SetActive(false);
  STween::Initialize(1, 1);
  // Does not replace the sizes of the first call: with room for one state, the second tween makes
  // the pool grow, which is logged.
  STween::Initialize();
  Named("a");
  Named("b");
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("STweenStatePool<STweenState>")));

  // The adopted host outlives the scene load, and no second one stands beside it afterwards.
  LoadScene(R"({"objects": []})");
  EXPECT_EQ(NotesOfFrame(), "ab");
  EXPECT_THAT(Scenes::FindAll<STweenHost>(), ElementsAre(host));
  EXPECT_EQ(host->GetTransform()->Parent()->Name(), "Hidden");
}

TEST(TweenShutdownTest, TweensMayBeStoppedAndStartedWhileTheEngineGoes) {
  struct Owner : ScriptComponent {
    // Runs while the engine is being taken down: the stop must still call the completion handler,
    // and starting another tween afterwards must do no harm.
    void OnDestroy() override {
      key.Stop(true);
      key = STween::PlayBase<ActionDelayCall>(1);
    }
    STweenCK key;
  };
  const ConsoleCapture console;
  int calls = 0;
  {
    const Engine engine;
    SceneObject::Create()->AddComponent<Owner>()->key =
        STween::PlayBase<ActionDelayCall>(1).SetOnComplete([&] { ++calls; });
    const STweenCK other = STween::PlayBase<ActionDelayCall>(1).SetOnCancel([&] { calls += 10; });
    // The deleter runs when the last copy goes, even for a null pointer. The local copy dies
    // before the engine, so the last one is in the cancel handler below, and `other` is stopped
    // while the engine destroys its tweens.
    const std::shared_ptr<void> stopper(nullptr, [other](void*) { other.Stop(); });
    STween::PlayBase<ActionDelayCall>(1).SetOnCancel([stopper] {});
  }
  // The 1 comes from the completion in OnDestroy; the cancel handler of `other` would have added
  // 10.
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace tests
