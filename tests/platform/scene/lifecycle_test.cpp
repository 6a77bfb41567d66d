/*
 * Tests the order in which the engine calls components, fibers and tasks, and what happens when
 * objects die on the way. Probes report their callbacks to one shared hook, which the fixture
 * points at a log and some tests replace with their own. RunFrame drives the engine by hand, so a
 * test can compare the log with an exact sequence. The Fibers tests keep a separate log that the
 * fiber bodies write themselves. A hook that captures local variables has to be replaced or
 * cleared before a later callback could reach them.
 */
#include <map>

#include <gmock/gmock.h>

#include "platform/base/scope_exit.h"
#include "platform/scene/clone.h"
#include "platform/scene/input.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "probe.h"

namespace platform {

using platform::Application;
using platform::Behaviour;
using platform::CustomWait;
using platform::Destroy;
using platform::EndOfFrameWait;
using platform::Engine;
using platform::Fiber;
using platform::FiberHandle;
using platform::IoError;
using platform::NextFrame;
using platform::NullReferenceError;
using platform::PhysicsStepWait;
using platform::Ref;
using platform::SceneObject;
using platform::Scenes;
using platform::Task;
using platform::Time;
using platform::TimedWait;
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::Probe;
using Lifecycle = tests::ProbeTest;

// Takes its arguments by value, since a coroutine keeps copies of them in its frame while it
// waits; references could outlive what they name.
Fiber ReportAfter(Ref<Probe> probe, Wait wait, std::string name) {
  co_yield wait;
  probe->Report(name);
}

Task<> ReportFromTask(Ref<Probe> probe) {
  co_await Delay({});
  // The task may resume after the probe's destruction, so the ref is tested first.
  if (probe) probe->Report("Task");
}

void StartWaits(const Ref<Probe>& probe) {
  // The waits start in another order than they are expected to finish, so the log shows the
  // frame's order and not that of these calls.
  probe->StartFiber(ReportAfter(probe, EndOfFrameWait(), "EndOfFrame"));
  probe->StartFiber(ReportAfter(probe, NextFrame(), "Fiber"));
  probe->StartFiber(ReportAfter(probe, PhysicsStepWait(), "StepFiber"));
  ReportFromTask(probe);
}

TEST_F(Lifecycle, AFrameRunsItsStepsInOrder) {
  const auto probe = NewObject("a")->AddComponent<Probe>();
  EXPECT_EQ(TakeLog(), "a.Create a.Enable ");
  engine.onInput.Subscribe([&] { probe->Report("Input"); });
  engine.onDraw.Subscribe([&] { probe->Report("Draw"); });
  StartWaits(probe);
  // Destruction is put off to the end of the frame, so the probe still goes through the whole
  // frame first.
  Destroy(probe);
  // 0.04 is long enough for two physics steps; the fiber that waits for a step resumes after the
  // first.
  RunFrame(0.04);
  EXPECT_EQ(TakeLog(),
            "a.Input a.FirstFrame a.PhysicsStep a.StepFiber a.PhysicsStep a.Frame a.Fiber a.Task "
            "a.Animate a.LateFrame a.Draw a.EndOfFrame a.Disable a.Destroy ");
}

TEST_F(Lifecycle, ObjectsAreAllCreatedAndThenEnabledWhenFirstActive) {
  const auto parent = NewObject("a");
  parent->SetActive(false);
  parent->AddComponent<Probe>();
  // A disabled probe in an active object is still created, but not enabled. The probe under the
  // inactive object below gets no callback, not even Destroy.
  NewObject("b", parent)->AddComponent<Probe>()->SetEnabled(false);
  NewObject("c", parent)->AddComponent<Probe>();
  const auto hidden = NewObject("never", parent);
  hidden->SetActive(false);
  hidden->AddComponent<Probe>();
  EXPECT_EQ(TakeLog(), "");

  parent->SetActive(true);
  EXPECT_EQ(TakeLog(), "a.Create b.Create c.Create a.Enable c.Enable ");
  Application::ReportPause(true);
  // A repeated report of the same state brings no second callback.
  Application::ReportPause(true);
  EXPECT_EQ(TakeLog(), "a.Pause c.Pause ");
  DestroyImmediate(parent);
  EXPECT_EQ(TakeLog(), "a.Disable c.Disable a.Destroy b.Destroy c.Destroy ");
}

TEST_F(Lifecycle, NullAndDestroyedRefsRaiseDifferentErrors) {
  const auto object = NewObject("a");
  const Ref<Behaviour> probe = object->AddComponent<Probe>();
  // Two frames fall short of the 0.05 delay and the third passes it.
  Destroy(object, 0.05f);
  RunFrames(2);
  EXPECT_TRUE(probe);
  RunFrame();
  EXPECT_THROW(object->Name(), DestroyedObjectError);
  EXPECT_THROW(probe.As<Probe>()->Name(), DestroyedObjectError);
  EXPECT_THROW(Ref<SceneObject>()->Name(), NullReferenceError);
  EXPECT_EQ(engine.ObjectCount(), 0);
}

TEST_F(Lifecycle, AMemoVouchesForARefOnlyUntilSomeObjectDies) {
  const auto kept = NewObject("kept"), other = NewObject("other");
  LiveMemo memo;
  Ref<SceneObject> ref = kept;
  EXPECT_EQ(ref.Reach(memo).Name(), "kept");
  // After a death the memo has to check again, and kept still passes. The same memo must then not
  // vouch for other just because it vouched for kept.
  DestroyImmediate(other);
  EXPECT_EQ(ref.Reach(memo).Name(), "kept");
  ref = other;
  EXPECT_THROW(ref.Reach(memo), DestroyedObjectError);

  ref = kept;
  ref.Reach(memo);
  DestroyImmediate(kept);
  EXPECT_THROW(ref.Reach(memo), DestroyedObjectError);
  EXPECT_THROW(Ref<SceneObject>().Reach(memo), NullReferenceError);
}

TEST_F(Lifecycle, AnErrorCostsOnlyItsOwnCallback) {
  NewObject("a")->AddComponent<Probe>();
  NewObject("b")->AddComponent<Probe>();
  int frames = 0;
  Probe::hook = [&](Probe& probe, const std::string& callback) {
    if (callback != "Frame") return;
    // Counted before the throw, so two probes in two frames make 4, which also shows that a is
    // called again after its first error.
    ++frames;
    if (probe.Name() == "a") throw IoError("broken");
  };
  RunFrames(2);
  EXPECT_EQ(frames, 4);
  EXPECT_THAT(console.TakeErrors(), ElementsAre("IoError: broken", "IoError: broken"));
}

/// Makes each kind of change from each kind of callback, and checks that every probe still lives
/// an orderly life: created once, enabled and disabled in turn, called only while enabled.
TEST_F(Lifecycle, AnyCallbackMayChangeAnything) {
  const std::map<std::string, std::function<void(Probe&)>> changes = {
      {"disable itself", [](Probe& self) { self.SetEnabled(false); }},
      {"destroy itself", [](Probe& self) { DestroyImmediate(&self); }},
      {"destroy its object", [](Probe& self) { DestroyImmediate(self.GetSceneObject()); }},
      {"destroy its parent", [](Probe&) { DestroyImmediate(Find("root")); }},
      {"destroy the next", [](Probe&) { DestroyImmediate(Find("root/next")); }},
      {"add a component", [](Probe& self) { self.GetSceneObject()->AddComponent<Probe>(); }},
      {"clone into itself", [](Probe& self) { Clone(self.GetSceneObject(), self.GetTransform()); }},
      {"leave its parent", [](Probe& self) { self.GetTransform()->SetParent(nullptr); }},
      {"load a scene", [](Probe&) { Scenes::Load("Second"); }},
      {"restart its parent", [](Probe&) {
         Find("root")->SetActive(false);
         Find("root")->SetActive(true);
       }}};
  folder.Write("Second.json", "{}");

  for (const std::string trigger :
       {"Create", "Enable", "FirstFrame", "PhysicsStep", "Frame", "Fiber", "Task", "LateFrame",
        "EndOfFrame", "Disable", "Destroy"}) {
    for (const auto& change : changes) {
      SCOPED_TRACE(change.first + " from " + trigger);
      // Collects one string for each probe, such as C(ff)D for one that is disabled in its first
      // Frame callback.
      std::unordered_map<Ref<Probe>, std::string> lives;
      bool changed = false;
      Probe::hook = [&](Probe& probe, const std::string& callback) {
        static const std::map<std::string, std::string> kLetters = {
            {"Create", "C"},    {"Enable", "("},  {"FirstFrame", "f"}, {"Frame", "f"},
            {"LateFrame", "f"}, {"Disable", ")"}, {"Destroy", "D"}};
        if (kLetters.contains(callback)) lives[&probe] += kLetters.at(callback);
        // Started before the change below, which may destroy the probe.
        if (callback == "Enable") StartWaits(&probe);
        // Only actor's first matching callback makes the change. Without this limit, adding a
        // probe from Create would call Create on the new one, and so on without end.
        if (callback == trigger && probe.Name() == "actor" && !std::exchange(changed, true)) {
          change.second(probe);
        }
      };
      LoadScene(R"({"objects": [{"name": "root", "components": [{"type": "Probe"}], "children": [
        {"name": "actor", "components": [{"type": "Probe"}]},
        {"name": "next", "components": [{"type": "Probe"}]}]}]})");
      RunFrames(2);
      // Gives the Disable and Destroy rounds their trigger if actor is still there; the scene
      // change then removes the rest.
      DestroyImmediate(Find("root/actor"));
      Scenes::Load("Second");
      RunFrame();

      EXPECT_TRUE(changed);
      for (const auto& [probe, life] : lives)
        EXPECT_THAT(life, testing::MatchesRegex(R"(C(\(f*\))*D)"));
      EXPECT_EQ(engine.ObjectCount(), 0);
    }
  }
  // The hook still refers to lives and changed of the last round, which are gone.
  Probe::hook = nullptr;
}

TEST_F(Lifecycle, KeysShowForOneFrameEvenWhenTappedBetweenTwo) {
  Input::ReportDown(Key::Escape);
  // Reports are held back until a frame begins and then last for that frame, so a tap shows as
  // down and up at once while the key is not held.
  Input::ReportUp(Key::Escape);
  EXPECT_FALSE(Input::WentDown(Key::Escape));
  RunFrame();
  EXPECT_TRUE(Input::WentDown(Key::Escape) && Input::WentUp(Key::Escape));
  EXPECT_FALSE(Input::IsHeld(Key::Escape));
  RunFrame();
  EXPECT_FALSE(Input::WentDown(Key::Escape) || Input::WentUp(Key::Escape));
}

TEST(Shutdown, AnnouncesTheQuitAndThenDestroysEverything) {
  std::string log;
  // Declared after log, so it clears the hook before the string is destroyed.
  const ScopeExit unhook([] { Probe::hook = nullptr; });
  {
    const Engine engine;
    const auto probe = SceneObject::Create()->AddComponent<Probe>();
    // Shutdown has to destroy kept objects as well. The waits started next are dropped without a
    // report.
    probe->GetSceneObject()->KeepAcrossLoads();
    StartWaits(probe);
    Probe::hook = [&](Probe&, const std::string& callback) { log += callback + " "; };
  }
  EXPECT_EQ(log, "Quit Disable Destroy ");
}

class Fibers : public tests::EngineTest {
 protected:
  // Holds a reference, so the flag has to outlive the waiting fiber.
  struct UntilSet : CustomWait {
    explicit UntilSet(const bool& flag) : flag(flag) {}
    bool KeepWaiting() override { return !flag; }
    const bool& flag;
  };

  Fiber Inner(std::function<void()> action) {
    // Logs however the fiber ends: at its last line, through an error, or when it is destroyed
    // while waiting.
    const ScopeExit note([this] { log += "left "; });
    log += "inner ";
    co_yield TimedWait{0.1f};
    action();
  }

  Fiber Outer(std::function<void()> action = [] {}) {
    co_yield Inner(action);
    log += "outer ";
    co_yield UntilSet(released);
    log += "done ";
  }

  // Destroying a fiber that still waits writes to the log.
  ~Fibers() override { DestroyImmediate(probe); }

  std::string log;
  bool released = false;
  Ref<Probe> probe = NewObject("a")->AddComponent<Probe>();
};

TEST_F(Fibers, RunAtOnceNestAndWaitInScaledTime) {
  const FiberHandle handle = probe->StartFiber(Outer());
  // Disabling the component does not hold up its fibers. At half speed the wait of 0.1 ends only
  // in the tenth frame.
  probe->SetEnabled(false);
  Time::SetScale(0.5f);
  RunFrames(9);
  EXPECT_EQ(log, "inner ");
  RunFrame();
  EXPECT_EQ(log, "inner left outer ");
  RunFrames(3);
  EXPECT_TRUE(handle.IsRunning());
  released = true;
  RunFrame();
  EXPECT_EQ(log, "inner left outer done ");
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Fibers, EndWithTheirObjectTheirOwnStopOrAnError) {
  probe->StartFiber(Outer([] { throw IoError("broken"); }));
  // Stops the very fiber that is running. Like the error, this ends Inner and Outer together, so
  // "outer " is not logged.
  probe->StartFiber(Outer([this] { probe->StopAllFibers(); }));
  RunFrame(1);
  EXPECT_EQ(std::exchange(log, {}), "inner inner left left ");

  probe->StartFiber(Outer());
  // Deactivation ends the waiting fiber for good, and switching the object on again does not
  // resume it. While inactive, StartFiber returns an empty handle and logs an error without
  // running the body.
  probe->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(probe->StartFiber(Outer()));
  probe->GetSceneObject()->SetActive(true);
  RunFrame(1);
  EXPECT_EQ(log, "inner left ");
  EXPECT_THAT(console.TakeErrors(), ElementsAre("IoError: broken", HasSubstr("inactive")));
}

}  // namespace
}  // namespace platform
