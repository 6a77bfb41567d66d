/*
 * Checks tweener components that are loaded from scene text and play tweens on their own object.
 * Load builds a canvas with an image, attaches the given components and fills the fixture's
 * members. The tests then run frames by hand and read the image, its rectangle or the number of
 * playing tweens. The last test covers an activator that switches an object when a tween
 * completes.
 */
#include <gmock/gmock.h>

#include "framework/tween_shortcuts/tween_activator.h"
#include "framework/tween_shortcuts/tweeners.h"
#include "framework/tween_shortcuts/types.h"
#include "framework/tween_shortcuts/value_shortcuts.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace tests {

using platform::Color;
using platform::DestroyImmediate;
using platform::Format;
using platform::Image;
using platform::NullReferenceError;
using platform::RectTransform;
using platform::Ref;
using platform::SceneObject;
using platform::Time;
using platform::Vector2;

namespace {

using namespace ZAvedureve;

// A test calls Load before it uses these members, which are null until then. The activator test
// sets the object itself.
class TweenerTest : public EngineTest {
 protected:
  /// An image with these components, under a canvas.
  void Load(const std::string& components) {
    // Comes before the scene is loaded, since the scene text refers to tweeners by type name. It
    // runs again with each Load, also within one test.
    RegisterTweenShortcutTypes();
    LoadScene(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
        "children": [{"name": "Image", "rect": {}, "components": [{"type": "Image"}, )" +
              components + "]}]}]}");
    object = Find("Canvas/Image");
    rect = object->GetTransform()->AsRect();
    image = object->GetComponent<Image>();
    // With several tweeners loaded this holds just one of them, so the tests that use it load a
    // single one.
    tweener = object->GetComponent<AbstractTweener>();
  }

  /// From the tweens' first step to the middle of the default duration.
  void RunHalfway() { RunFrames(2, 0.2); }

  Ref<SceneObject> object;
  Ref<RectTransform> rect;
  Ref<Image> image;
  Ref<AbstractTweener> tweener;
};

TEST_F(TweenerTest, EachKindDrivesItsProperty) {
  // The halfway values are plain middles, such as 0.4 between 0.2 and 0.6. The scale has no start
  // of its own and leaves from the current {1, 1, 1}, which gives {2, 3, 1}.
  Load(R"({"type": "AlphaTweener", "_from": 0.2, "_to": 0.6},
          {"type": "MoveLocalTweener", "_from": [2, 0, 0], "_to": [4, 2, 6]},
          {"type": "RotateLocalTweener", "_to": [0, 0, 300]},
          {"type": "ScaleTweener", "_useFrom": false, "_to": [3, 5, 1]})");
  // The first frame starts the tweens at 0 and the second moves them on by 0.2 seconds, half of
  // the default duration.
  RunHalfway();
  EXPECT_TRUE(Near(image->GetColor(), {1, 1, 1, 0.4f}));
  EXPECT_TRUE(Near(rect->LocalPosition(), {3, 1, 3}));
  EXPECT_TRUE(Near(rect->LocalEulerAngles(), {0, 0, 150}));
  EXPECT_TRUE(Near(rect->LocalScale(), {2, 3, 1}));

  Load(R"({"type": "ColorTweener"},
          {"type": "MoveAnchoredPositionTweener", "_to": [4, 2, 6]},
          {"type": "RotateLocalTweener", "useQuaternion": true, "_to": [0, 0, 300]})");
  RunHalfway();
  EXPECT_TRUE(Near(image->GetColor(), {1, 1, 0.75f, 1}));
  EXPECT_TRUE(Near(rect->AnchoredPosition3D(), {2, 1, 3}));
  // As a rotation, 300 is 60 degrees backwards from 0, so the middle is 330 and not 150 as above.
  EXPECT_TRUE(Near(rect->LocalEulerAngles(), {0, 0, 330}));

  Load(R"({"type": "MoveAnchoredPositionTweener", "useMultiplyCanvasSize": true,
           "_from": [1, 0, 9], "_to": [0, -2, 9]})");
  RunHalfway();
  const Vector2 size = rect->Parent()->AsRect()->GetRect().Size();
  // The middle of the two points is {0.5, -1}, and it is multiplied by the canvas size. The depth
  // of 9 is not carried over.
  EXPECT_TRUE(Near(rect->AnchoredPosition3D(), {size.x / 2, -size.y, 0}));
}

TEST_F(TweenerTest, PassesItsSettingsOn) {
  // The curve is a straight line from 0 to 8, so halfway through the tween the eased value is 4
  // and the target is overshot on purpose.
  Load(R"({"type": "MoveLocalTweener", "_to": [1, 0, 0], "_duration": 2, "_delay": 1,
           "_lateUpdate": true, "_unscaledTime": true, "_beginApply": true,
           "_loop": "PingPong", "_loopCount": 3, "_easeType": "animationCurve",
           "_easeCurve": {"keys": [[0, 0, 8, 8], [1, 8, 8, 8]]}})");
  const STweenState& tween = *STween::GetStateAll().at(0);
  EXPECT_TRUE(tween.UsesLateUpdate() && tween._beginApply);
  EXPECT_THAT(tween.ToString(), testing::HasSubstr("PingPong(3)"));
  // With scaled time standing still, the tween can advance by unscaled time alone.
  Time::SetScale(0);
  // The first frame starts the clock, the second uses up the delay of 1, and the third is 1 second
  // into a duration of 2.
  RunFrames(3, 1);
  EXPECT_TRUE(Near(rect->LocalPosition(), {4, 0, 0}));

  tweener->_easeType = SEasingType::easeX2In;
  // Starts the tween again with the changed easing, delay included. Three more frames reach the
  // middle again, where the square of 0.5 gives 0.25.
  tweener->OnValidate();
  RunFrames(3, 1);
  EXPECT_TRUE(Near(rect->LocalPosition(), {0.25f, 0, 0}));
  // The earlier tween was replaced and does not run beside the new one.
  EXPECT_EQ(STween::PlayCount(), 1);
}

TEST_F(TweenerTest, RunsOnlyWhileItIsEnabled) {
  Load(R"({"type": "MoveLocalTweener", "_to": [2, 0, 0]})");
  RunHalfway();
  object->SetActive(false);
  // A change of settings must not start a tween while the object is inactive.
  tweener->OnValidate();
  EXPECT_EQ(STween::PlayCount(), 0);
  object->SetActive(true);
  // Activation plays from the beginning: the first step is back at 0 and not at the middle reached
  // before.
  RunFrame();
  EXPECT_EQ(rect->LocalPosition().x, 0);

  tweener->SetEnabled(false);
  // The count is read after the object is destroyed, so a Play on a disabled tweener must leave no
  // tween behind by then.
  tweener->Play();
  DestroyImmediate(object);
  EXPECT_EQ(STween::PlayCount(), 0);
}

TEST_F(TweenerTest, RaisesItsEventsAndThenGoesBackToItsFirstColour) {
  Load(R"({"type": "ColorTweener", "_playOnAwake": false, "_setFromOnStop": true,
           "_from": "#000000"})");
  std::string events;
  tweener->_onPlay.Subscribe([&] { events += "play "; });
  tweener->_onEnd.Subscribe([&] { events += Format("end at {0} ", image->GetColor().r); });

  tweener->Play();
  RunHalfway();
  // Playing again stops the running tween, which puts the first colour back at once. It raises a
  // second play event but no end event.
  tweener->Play();
  EXPECT_EQ(image->GetColor(), Color::Black());
  RunFrames(2, 1);
  EXPECT_EQ(image->GetColor(), Color::Black());
  // The end event saw the final colour, so it is raised before the first colour is restored.
  EXPECT_EQ(std::exchange(events, ""), "play play end at 1 ");

  tweener->_duration = 0;
  // With no duration the final colour stays, and neither the end event nor the return to the first
  // colour takes place.
  tweener->Play();
  RunFrames(2);
  EXPECT_EQ(image->GetColor(), Color::White());
  EXPECT_EQ(events, "play ");

  // Left running, it is cancelled by the engine's end.
  tweener->_duration = 1;
  tweener->Play();
}

TEST_F(TweenerTest, PlaysByIdAndAsAnArray) {
  Load(R"({"type": "ScaleTweener", "_playOnAwake": false, "_id": "open"},
          {"type": "AlphaTweener", "_playOnAwake": false, "_id": "open"},
          {"type": "MoveLocalTweener", "_playOnAwake": false})");
  // An id that no tweener has plays nothing and is not an error.
  AbstractTweener::Play(object, "close");
  EXPECT_EQ(STween::PlayCount(), 0);
  AbstractTweener::Play(object, "open");
  EXPECT_EQ(STween::PlayCount(), 2);

  const auto all = object->GetComponents<AbstractTweener>();
  AbstractTweenerExtension::Play(all);
  // Two of the three were already playing. They are started afresh and not doubled, so the count
  // is 3 and not 5.
  EXPECT_EQ(STween::PlayCount(), 3);
  AbstractTweenerExtension::Stop(all);
  EXPECT_EQ(STween::PlayCount(), 0);
}

TEST_F(TweenerTest, AnAlphaTweenerWithNothingToFadeSaysSoAndStops) {
  // Plays as soon as it is added, with no caller to catch an exception, so the failure is read
  // from the console.
  NewObject("Bare")->AddComponent<AlphaTweener>();
  EXPECT_THAT(console.TakeErrors(), testing::ElementsAre(testing::HasSubstr("nothing to fade")));

  Load(R"({"type": "AlphaTweener"})");
  DestroyImmediate(image);
  // An explicit Play throws to its caller, and the tween started by Load must be gone as well.
  EXPECT_THROW(tweener->Play(), NullReferenceError);
  EXPECT_EQ(STween::PlayCount(), 0);
}

TEST_F(TweenerTest, AnActivatorSwitchesItsObjectOnCompletionOnly) {
  object = NewObject("Panel");
  // The flag is the active state to set on completion. One activator serves both tweens below.
  const auto activator = std::make_shared<TweenActivator>(object, false);
  STween::delayCall(1, nullptr).SetDelegater(activator).Stop();
  EXPECT_TRUE(object->IsActiveSelf());
  // Passing true completes the tween while stopping it, whereas the plain Stop above leaves the
  // object active.
  STween::delayCall(1, nullptr).SetDelegater(activator).Stop(true);
  EXPECT_FALSE(object->IsActiveSelf());
}

}  // namespace
}  // namespace tests
