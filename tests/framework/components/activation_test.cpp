/*
 * Checks the components that switch, delay, move and destroy scene objects from settings in a
 * scene description. Each test loads a small scene, changes objects or components the way a
 * program would, runs frames of chosen length and then looks at the active and enabled flags, the
 * events raised or the hierarchy. The number of frames between a change and its check matters,
 * since some effects are immediate and others wait for a frame.
 */
#include "framework/components/activation/linked_switches.h"
#include "framework/components/activation/object_helpers.h"
#include "framework/components/activation/timed_actions.h"
#include "kit_test.h"
#include "platform/scene/animator.h"

namespace ZAvedureve {

using platform::Animator;
using platform::Behaviour;
using platform::Ref;
using platform::SceneEvent;
using platform::SceneObject;
using platform::ScopedSubscription;
using platform::Vector3;

namespace {

using ActivationTest = tests::KitTest;

// The null entries in the lists must be passed over without an error.
TEST_F(ActivationTest, OthersAreSwitchedAlongWithAnObject) {
  Load(R"(
    {"name": "Lead", "components": [
      {"type": "ActiveDelegation", "activeTarget": ["#a"], "deactiveTarget": [null, "#b"]},
      {"type": "ActiveDelegation", "activeTarget": ["#c"], "useDisable": false},
      {"type": "EnableWith", "components": [null, "#c"]}]},
    {"name": "A", "id": "a", "active": false}, {"name": "B", "id": "b"},
    {"name": "C", "id": "c", "active": false, "components": [{"type": "SceneObjectHelper", "enabled": false}]})");
  for (const bool active : {true, false}) {
    Find("Lead")->SetActive(active);
    EXPECT_EQ(IsOn("A"), active);
    EXPECT_EQ(IsOn("B"), !active);
    // C starts inactive and comes on with Lead. It stays on when Lead goes off because useDisable
    // is false, while EnableWith still switches its component both ways.
    EXPECT_TRUE(IsOn("C"));
    EXPECT_EQ(Get<Behaviour>("C")->IsEnabled(), active);
  }
}

TEST_F(ActivationTest, ADelegatorCombinesSwitchesInEveryFrame) {
  Load(R"(
    {"components": [
      {"type": "ActiveDelegator", "delegator": ["#a", "#b:Camera"], "delegatee": ["#all"]},
      {"type": "ActiveDelegator", "delegator": ["#a", "#b:Camera"], "delegatee": ["#any"], "compare": "Or"}]},
    {"name": "Idle", "components": [{"type": "ActiveDelegator", "delegator": ["#a"]}]},
    {"name": "A", "id": "a"}, {"name": "B", "id": "b", "components": [{"type": "Camera"}]},
    {"name": "All", "id": "all"}, {"name": "Any", "id": "any"})");
  // Without a delegatee there is nothing to switch, so the component has turned itself off.
  EXPECT_FALSE(Get<ActiveDelegator>("Idle")->IsEnabled());
  // A counts by its object being active, B by its Camera being enabled while the object stays
  // active.
  for (const auto& [a, b] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
    Find("A")->SetActive(a);
    Get<Behaviour>("B")->SetEnabled(b);
    RunFrame();
    EXPECT_EQ(IsOn("All"), a && b);
    EXPECT_EQ(IsOn("Any"), a || b);
  }
}

TEST_F(ActivationTest, DelayedEventsComeOnTimeUnlessTheyAreDropped) {
  std::string raised;
  Load(R"({"name": "It", "active": false, "components": [
    {"type": "ActiveEvent", "onEnableDelay": 0.005}, {"type": "DelayAction", "delay": 0.005}]})");
  const auto events = Get<ActiveEvent>("It");
  const auto note = [&raised](SceneEvent<>& event, const char* name) -> ScopedSubscription {
    return event.Subscribe([&raised, name] { raised += name; });
  };
  // Subscribed while the object is still inactive, so that its very first events are heard.
  const ScopedSubscription notes[] = {
      note(events->onStart, "start "), note(events->onEnable, "enable "),
      note(events->onDisable, "disable "), note(Get<DelayAction>("It")->action, "action ")};
  Find("It")->SetActive(true);
  RunFrame(0.006);
  // Emptied after each look, so the next check sees later events alone. The enable event is not
  // yet raised after this 6 ms frame, despite its 5 ms delay; it comes in the next one.
  EXPECT_EQ(std::exchange(raised, {}), "start action ");
  RunFrame(0.004);
  EXPECT_EQ(std::exchange(raised, {}), "enable ");

  // No frame runs between these switches. Both disable events are raised, and the enable event
  // that was waiting is dropped with the second.
  for (const bool enabled : {false, true, false}) events->SetEnabled(enabled);
  RunFrames(3);
  EXPECT_EQ(raised, "disable disable ");
}

TEST_F(ActivationTest, ADelayedActivationStartsOverWhenReEnabled) {
  Load(
      R"({"name": "Timer", "components": [{"type": "DelayActive", "delay": 1, "objects": ["#late"]}]},
          {"name": "Late", "id": "late"})");
  const auto timer = Get<DelayActive>("Timer");
  RunFrame(0.75);
  timer->SetEnabled(false);
  timer->SetEnabled(true);
  // 1.5 s have passed since the load but 0.75 s since the re-enabling, which is what counts. The
  // next 0.25 s complete the delay of 1 s.
  RunFrame(0.75);
  EXPECT_FALSE(IsOn("Late"));
  RunFrame(0.25);
  EXPECT_TRUE(IsOn("Late"));
  timer->SetEnabled(false);
  EXPECT_FALSE(IsOn("Late"));
}

TEST_F(ActivationTest, AStateThatEndsSwitchesItsAnimatorOrObjectOff) {
  struct Case {
    // Pasted straight after "type":, so it brings its own quotes and can go on with further
    // fields, as the last case does.
    std::string behaviour;
    bool staysActive, staysEnabled;
  };
  const Case kCases[] = {
      {R"("DeactiveStateMachine")", false, true},
      {R"("DisableAnimatorStateMachine")", false, false},
      {R"("DisableAnimatorStateMachine", "withSceneObject": false)", true, false}};
  for (const Case& next : kCases) {
    for (const bool isLeft : {false, true}) {
      SCOPED_TRACE(next.behaviour);
      Load(
          R"({"name": "It", "components": [{"type": "Animator", "transitions": [{"trigger": "leave"}],
                "states": [{"name": "Play", "behaviours": [{"type": )" +
          next.behaviour + "}]}]}]}");
      const auto animator = Get<Animator>("It");
      RunFrame(1);
      EXPECT_TRUE(animator->IsRunning());
      if (isLeft) animator->SetTrigger("leave");
      // The state ends in one of two ways: through the trigger, in a frame of no length, or by
      // itself within 0.1 s after the first second.
      RunFrame(isLeft ? 0 : 0.1);
      EXPECT_EQ(IsOn("It"), next.staysActive);
      EXPECT_EQ(animator->IsEnabled(), next.staysEnabled);
    }
  }
}

TEST_F(ActivationTest, ObjectsAreMovedAndTidiedWithoutCode) {
  Load(R"(
    {"name": "Box", "id": "box", "components": [{"type": "SceneObjectHelper"}]},
    {"name": "Moved", "components": [{"type": "MoveTransform", "target": "#box", "localPosition": [1, 2, 3]}]},
    {"name": "Left", "components": [{"type": "MoveTransform", "localPosition": [1, 2, 3]}]})");
  RunFrame();
  EXPECT_EQ(Get("Box/Moved")->LocalPosition(), (Vector3{1, 2, 3}));
  // Without a target the object stays where it was, yet its component removes itself just as the
  // one that moved does.
  EXPECT_EQ(Get("Left")->LocalPosition(), Vector3());
  EXPECT_FALSE(Get<MoveTransform>("Box/Moved") || Get<MoveTransform>("Left"));

  const Ref<SceneObject> box = Find("Box");
  // Messages reach the helper by method name, so renaming these methods would break scenes without
  // a compile error.
  box->SendMessage("DestroyChildren");
  box->SendMessage("ToggleActive");
  RunFrame();
  EXPECT_EQ(box->GetTransform()->ChildCount(), 0);
  EXPECT_FALSE(box->IsActiveSelf());
  box->GetComponent<SceneObjectHelper>()->DestroyMe();
  RunFrame();
  // The reference turns false once its object is destroyed.
  EXPECT_FALSE(box);
}

}  // namespace
}  // namespace ZAvedureve
