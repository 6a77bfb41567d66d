/*
 * Drives small UI widgets with simulated clicks and presses, one short scene per test. Time
 * matters to the first two: the button animates while the time scale is 0, and the click trigger
 * groups clicks by the moments at which they arrive. The others check hit areas, lists of objects
 * switched by a toggle, and texture tiling that changes when OnValidate is called.
 */
#include "framework/components/widgets/multi_click_trigger.h"
#include "framework/components/widgets/rect_dummy.h"
#include "framework/components/widgets/scale_button.h"
#include "framework/components/widgets/toggle_helper.h"
#include "framework/components/widgets/ui_image_tiled.h"
#include "kit_test.h"
#include "platform/scene/time.h"
#include "platform/ui/raw_image.h"
#include "tests/support/pointer.h"

namespace ZAvedureve {

using platform::RawImage;
using platform::Rect;
using platform::Time;
using platform::Toggle;

namespace {

using WidgetsTest = tests::KitTest;

TEST_F(WidgetsTest, AScaleButtonPopsWhileTimeStandsStill) {
  Show(
      R"({"name": "Pop", "rect": {}, "components": [{"type": "Image"}, {"type": "ScaleButton"}]})");
  const auto button = Get<ScaleButton>("Canvas/Pop");
  const auto scale = [&] { return button->GetTransform()->LocalScale().x; };
  // Stays at 0 for the rest of the test, so every pop below has to run on unscaled time.
  Time::SetScale(0);
  tests::Click(button);
  RunFrames(11);
  // One frame after a click the scale is about 1.1; by the eleventh it has lost about a quarter of
  // the extra 0.1. The second click comes in this state and must start again from the top.
  EXPECT_NEAR(scale(), 1.075f, 0.006f);
  tests::Click(button);
  RunFrame();
  EXPECT_NEAR(scale(), 1.1f, 0.001f);
  // Disabling in the middle of a pop must not leave the button enlarged.
  button->SetEnabled(false);
  RunFrame();
  EXPECT_EQ(scale(), 1);

  button->SetEnabled(true);
  // With usePress off, pressing does nothing and the pop waits for the release.
  button->usePress = false;
  tests::PressAt(tests::CenterOf(button));
  RunFrame();
  EXPECT_EQ(scale(), 1);
  tests::ReleaseAt(tests::CenterOf(button));
  RunFrame();
  EXPECT_GT(scale(), 1.09f);
}

TEST_F(WidgetsTest, ClicksCountFromTheFirstOfASeries) {
  Show(
      R"({"name": "Area", "rect": {}, "components": [{"type": "RectDummy"}, {"type": "MultiClickTrigger"}]})");
  const auto trigger = Get<MultiClickTrigger>("Canvas/Area");
  std::string fired;
  // Marks the click being made, which relies on its dot being added to the string before the click
  // is sent.
  trigger->onDoubleClick.Subscribe([&] { fired.back() = '!'; });
  const auto clickFourTimes = [&](int clickCount) {
    trigger->clickCount = clickCount;
    // A long pause, so that the clicks of the previous call cannot count towards this series.
    RunFrame(10);
    for (fired.clear(); fired.size() < 4; RunFrame(0.2)) {
      fired += '.';
      tests::Click(trigger);
    }
    return fired;
  };
  EXPECT_EQ(clickFourTimes(1), "!!!!");
  // The clicks come at 0, 0.2, 0.4 and 0.6 seconds. The third still belongs to the series begun by
  // the first and fires again; the fourth comes too late for it and fires nothing.
  EXPECT_EQ(clickFourTimes(2), ".!!.");
  EXPECT_EQ(clickFourTimes(4), "..!.");
  EXPECT_EQ(clickFourTimes(5), "....");
  trigger->interactable = false;
  EXPECT_EQ(clickFourTimes(1), "....");
}

TEST_F(WidgetsTest, AClickSeriesMayComeFromSceneData) {
  Show(R"({"name": "Area", "rect": {}, "components": [{"type": "RectDummy"},
    {"type": "MultiClickTrigger", "clickCount": 3, "currentCount": 2, "beforeClick": 0}]})");
  const auto trigger = Get<MultiClickTrigger>("Canvas/Area");
  int fired = 0;
  trigger->onDoubleClick.Subscribe([&] { ++fired; });
  tests::Click(trigger);
  RunFrame();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(trigger->currentCount, 3);
  // A series keeps the time of its first click, so the click that completes it leaves this value
  // alone.
  EXPECT_EQ(trigger->beforeClick, 0);
}

TEST_F(WidgetsTest, ARectDummyDrawsNothingAndCutsItsChildrensReach) {
  Show(R"({"name": "Area", "rect": {}, "components": [{"type": "RectDummy"}], "children": [
    {"name": "Outside", "rect": {"anchoredPosition": [0, 200]},
     "components": [{"type": "Image"}, {"type": "Toggle"}]}]})");
  const auto dummy = Get<RectDummy>("Canvas/Area");
  const auto toggle = Get<Toggle>("Canvas/Area/Outside");
  EXPECT_EQ(dummy->GetMesh().VertexCount(), 0);
  // The order matters: the toggle starts off, so the click under the enabled dummy must do nothing
  // for the second one to turn it on.
  for (const bool enabled : {true, false}) {
    dummy->SetEnabled(enabled);
    tests::Click(toggle);
    RunFrame();
    EXPECT_EQ(toggle->IsOn(), !enabled);
  }
}

TEST_F(WidgetsTest, AToggleHelperSwapsItsLists) {
  Show(R"(
    {"name": "Switch", "rect": {}, "components": [{"type": "Image"}, {"type": "Toggle"},
      {"type": "ToggleHelper", "activeObjs": [null, "#day"], "deactiveObjs": ["#night"],
       "onActive": [{"target": ".", "method": "tag", "argument": "on"}],
       "onDeactive": [{"target": ".", "method": "tag", "argument": "off"}]}]},
    {"name": "Day", "id": "day"}, {"name": "Night", "id": "night", "active": false})");
  // The first round runs before any click, so the helper has to apply the toggle's state at the
  // start, against the data, where Day is active and Night is not. The null in activeObjs must not
  // keep "#day" behind it from being switched.
  for (const bool isOn : {false, true, false}) {
    EXPECT_EQ(IsOn("Canvas/Day"), isOn);
    EXPECT_EQ(IsOn("Canvas/Night"), !isOn);
    EXPECT_EQ(Find("Canvas/Switch")->tag, isOn ? "on" : "off");
    tests::Click(Find("Canvas/Switch"));
    RunFrame();
  }
}

TEST_F(WidgetsTest, TilesAreSetOnlyByValidation) {
  Show(R"({"name": "Wall", "rect": {"sizeDelta": [200, 100]}, "components": [
    {"type": "RawImage"}, {"type": "UIImageTiled", "offset": [0.5, 0], "size": [50, 0]}]})");
  const auto image = Get<RawImage>("Canvas/Wall");
  EXPECT_EQ(image->UvRect(), (Rect{0, 0, 1, 1}));
  // The width of 200 holds 200 / 50 = 4 tiles. A size of 0 leaves that axis at one tile instead of
  // dividing by it.
  image->GetComponent<UIImageTiled>()->OnValidate();
  EXPECT_EQ(image->UvRect(), (Rect{0.5f, 0, 4, 1}));
}

}  // namespace
}  // namespace ZAvedureve
