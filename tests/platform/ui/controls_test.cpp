#include "platform/scene/clone.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/support/pointer.h"
#include "ui_test.h"

namespace platform {

using platform::ArgumentError;
using platform::Axis;
using platform::Camera;
using platform::Canvas;
using platform::Color;
using platform::DragEndHandler;
using platform::Dropdown;
using platform::Graphic;
using platform::HitFilter;
using platform::PointerEvent;
using platform::Ref;
using platform::SceneObject;
using platform::ScriptComponent;
using platform::Scrollbar;
using platform::ScrollRect;
using platform::Slider;
using platform::Toggle;
using platform::Vector2;
namespace {

using namespace tests;
using testing::ElementsAre;

class Buttons : public UiTest {
 protected:
  Buttons() {
    Show(R"(
      {"name": "Button", "rect": {},
       "components": [{"type": "Image"}, {"type": "Button", "colors": {
         "highlightedColor": "#00FF00", "pressedColor": "#000000", "selectedColor": "#0000FF",
         "disabledColor": "#FF0000"}}],
       "children": [{"name": "Label", "rect": {}, "components": [{"type": "Text"}]}]},
      {"name": "Cover", "active": false, "rect": {},
       "components": [{"type": "Image", "color": "#00000000"}, {"type": "CanvasGroup"}]})");
    button = Get<Button>("Button");
    button->onClick.Subscribe([this] { ++clicks; });
  }

  bool TakesClick() {
    clicks = 0;
    Click(button);
    RunFrame();
    return clicks == 1;
  }

  Color SettledTint() {
    RunFrames(8);
    return Get<Graphic>("Button")->Tint();
  }

  Ref<Button> button;
  int clicks = 0;
};

TEST_F(Buttons, ClickOnlyWhenReleasedWhereTheyWerePressed) {
  EXPECT_TRUE(TakesClick());
  Drag(button, {20, 0});
  Drag(button, {80, 0});
  PressAt({1, 1});
  ReleaseAt(CenterOf(button));
  RunFrame();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Buttons, AreShieldedByWhateverCatchesThePointerInFront) {
  struct Hole : ScriptComponent, HitFilter {
    bool IsRaycastLocationValid(Vector2, const Ref<Camera>&) override { return false; }
  };
  const Ref<SceneObject> cover = Find("Canvas/Cover");
  cover->SetActive(true);
  EXPECT_FALSE(TakesClick());

  Get<CanvasGroup>("Cover")->SetBlocksPointer(false);
  EXPECT_TRUE(TakesClick());
  Get<CanvasGroup>("Cover")->SetEnabled(false);
  Get<Graphic>("Cover")->catchesPointer = false;
  EXPECT_TRUE(TakesClick());
  Get<Graphic>("Cover")->catchesPointer = true;
  const Ref<Hole> hole = cover->AddComponent<Hole>();
  EXPECT_TRUE(TakesClick());
  DestroyImmediate(hole);

  cover->GetTransform()->SetParent(nullptr);
  const Ref<Canvas> canvas = cover->AddComponent<Canvas>();
  EXPECT_FALSE(TakesClick());
  canvas->SetSortingOrder(-1);
  EXPECT_TRUE(TakesClick());
}

TEST_F(Buttons, FadeToTheColourOfTheirState) {
  MoveTo(CenterOf(button));
  EXPECT_EQ(SettledTint(), (Color{0, 1, 0, 1}));
  PressAt(CenterOf(button));
  RunFrames(3);
  EXPECT_THAT(Drawn().Vertices()[0].color.g, testing::AllOf(testing::Gt(50), testing::Lt(200)));
  EXPECT_EQ(SettledTint(), Color::Black());
  ReleaseAt({1, 1});
  EXPECT_EQ(SettledTint(), (Color{0, 0, 1, 1}));

  Find("Canvas")->AddComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_FALSE(TakesClick());
  EXPECT_EQ(SettledTint(), (Color{1, 0, 0, 1}));
  button->SetColors({.disabledColor = Color::White(), .colorMultiplier = 0.5f});
  EXPECT_EQ(Get<Graphic>("Button")->Tint(), Color::White() / 2);
}

TEST_F(Buttons, MayFailOrEndTheSceneInAClick) {
  Subscription failing = button->onClick.Subscribe([] { throw ArgumentError("no"); });
  EXPECT_TRUE(TakesClick());
  EXPECT_EQ(console.TakeErrors().size(), 1);
  failing.Cancel();

  button->onClick.Subscribe([] { DestroyImmediate(Find("Canvas")); });
  Click(button);
  Click(button);
  RunFrames(2);
  EXPECT_EQ(clicks, 2);
}

using Controls = UiTest;

TEST_F(Controls, TogglesTurnOverAndTheirClonesKeepToThemselves) {
  Show(R"({"name": "Toggle", "rect": {},
    "components": [{"type": "Image"}, {"type": "Toggle", "checkmark": "#mark",
                    "onValueChanged": [{"target": "#note", "method": "SetActive"}]}],
    "children": [{"name": "Mark", "id": "mark", "rect": {}, "components": [{"type": "Image"}]},
                 {"name": "Note", "id": "note", "active": false, "rect": {}}]})");
  const Ref<Toggle> toggle = Get<Toggle>("Toggle");
  EXPECT_FALSE(toggle->Checkmark()->IsEnabled());
  Click(toggle);
  RunFrame();
  Clone(toggle, Get("Toggle")->Parent())->SetIsOn(false);
  EXPECT_TRUE(toggle->Checkmark()->IsEnabled());
  EXPECT_TRUE(Find("Canvas/Toggle/Note")->IsActiveSelf());
  EXPECT_FALSE(Find("Canvas/Toggle (clone)/Note")->IsActiveSelf());
}

TEST_F(Controls, SlidersFollowThePointerInsideTheirRange) {
  Show(R"({"name": "Slider", "rect": {"sizeDelta": [200, 20]},
    "components": [{"type": "Image"}, {"type": "Slider", "direction": "RightToLeft", "minValue": 10,
                    "maxValue": 110, "handle": "#handle", "fillRect": "#fill"}],
    "children": [{"name": "Fill", "id": "fill", "rect": {"sizeDelta": [0, 0]}},
                 {"name": "Handle", "id": "handle", "rect": {"sizeDelta": [20, 0]}}]})");
  const Ref<Slider> slider = Get<Slider>("Slider");
  std::vector<float> values;
  slider->onValueChanged.Subscribe([&](float value) { values.push_back(value); });
  Drag(slider, {-50, 0});
  RunFrame();
  EXPECT_EQ(Get("Slider/Handle")->LocalPosition().x, -50);
  EXPECT_EQ(Get("Slider/Fill")->GetRect().width, 150);

  slider->SetMaxValue(50);
  slider->SetValue(70);
  slider->SetNormalizedValue(0.5f);
  EXPECT_THAT(values, ElementsAre(60, 85, 50, 30));
}

TEST_F(Controls, SteppedValuesAreClampedAndAnnouncedOnce) {
  Show(R"({"name": "Choice", "rect": {}, "components": [
    {"type": "Dropdown", "options": ["a", "b", "c"]}, {"type": "Scrollbar", "numberOfSteps": 3}]})");
  std::vector<float> values;
  Get<Dropdown>("Choice")->onValueChanged.Subscribe([&](int value) { values.push_back(value); });
  Get<Scrollbar>("Choice")->onValueChanged.Subscribe([&](float value) { values.push_back(value); });
  for (const int index : {0, 1, 9, 2}) Get<Dropdown>("Choice")->SetValue(index);
  for (const float value : {0.2f, 0.4f, 0.6f, 7.0f}) Get<Scrollbar>("Choice")->SetValue(value);
  EXPECT_THAT(values, ElementsAre(1, 2, 0.5f, 1));
}

/// Content 1,000 high, all of it a button, in a viewport 200 high.
class Scrolling : public UiTest {
 protected:
  Scrolling() {
    Show(R"(
      {"name": "View", "rect": {"sizeDelta": [200, 200]},
       "components": [{"type": "Mask"}, {"type": "ScrollRect", "content": "#content",
                       "horizontal": false, "verticalScrollbar": "#bar"}],
       "children": [{"name": "Content", "id": "content",
         "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 1000]},
         "components": [{"type": "Image"}, {"type": "Button"}]}]},
      {"name": "Bar", "id": "bar", "rect": {"sizeDelta": [10, 200], "anchoredPosition": [150, 0]},
       "components": [{"type": "Image"},
                      {"type": "Scrollbar", "direction": "BottomToTop", "handle": "#handle"}],
       "children": [{"name": "Handle", "id": "handle", "rect": {"sizeDelta": [0, 0]}}]})");
    view = Get<ScrollRect>("View");
  }

  float Offset() const { return view->content->AnchoredPosition().y; }

  /// At 1,000 units a second.
  void Fling() {
    Vector2 point = CenterOf(view);
    PressAt(point);
    for (int frame = 0; frame < 10; ++frame) {
      MoveTo(point += {0, 20});
      RunFrame();
    }
    ReleaseAt(point);
    RunFrame();
  }

  Ref<ScrollRect> view;
};

TEST_F(Scrolling, ADragMovesTheContentAndCancelsTheClick) {
  int clicks = 0;
  Get<Button>("View/Content")->onClick.Subscribe([&] { ++clicks; });
  std::vector<Vector2> positions;
  view->onValueChanged.Subscribe([&](Vector2 position) { positions.push_back(position); });

  Drag(view, {0, 5});
  PressAt(CenterOf(view) - Vector2{0, 150});  // On the content, but masked.
  ReleaseAt(CenterOf(view) - Vector2{0, 150});
  RunFrame();
  EXPECT_EQ(clicks, 1);

  Drag(view, {-30, 80});
  RunFrames(3);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(view->content->AnchoredPosition(), (Vector2{0, 80}));
  EXPECT_THAT(positions, ElementsAre(Vector2{1, 0.9f}));
}

TEST_F(Scrolling, AFlingCoastsSpringsBackAndComesToRest) {
  view->onValueChanged.Subscribe([&](Vector2 position) { view->SetNormalizedPosition(position); });
  Fling();
  EXPECT_NEAR(view->Velocity().y, 960, 40);
  RunFrames(200);
  EXPECT_NEAR(Offset(), 200 + 1000 / -std::log(view->decelerationRate), 10);

  view->SetVelocity({0, 2000});
  RunFrames(4);
  EXPECT_GT(Offset(), 810);
  RunFrames(50);
  EXPECT_FLOAT_EQ(Offset(), 800);
  const std::uint64_t revision = SceneRevision::Current();
  RunFrames(2);
  EXPECT_EQ(SceneRevision::Current(), revision);
}

TEST_F(Scrolling, AFlingIsStoppedByATouchOrByAListenerToItsEnd) {
  struct Brake : ScriptComponent, DragEndHandler {
    void OnDragEnd(const PointerEvent&) override { GetComponent<ScrollRect>()->SetVelocity({}); }
  };
  Fling();
  Click(view);
  RunFrame();
  EXPECT_EQ(view->Velocity(), Vector2());

  view->SetVerticalNormalizedPosition(1);
  Find("Canvas/View")->AddComponent<Brake>();
  Fling();
  RunFrames(5);
  EXPECT_NEAR(Offset(), 200, 1e-3);
}

TEST_F(Scrolling, TheEndsResistAPullOrRefuseIt) {
  const auto pull = [&] {
    PressAt(CenterOf(view));
    MoveTo(CenterOf(view) - Vector2{0, 100});
    RunFrames(20);
    const float offset = Offset();
    ReleaseAt({});
    RunFrame(5);
    return offset;
  };
  EXPECT_FLOAT_EQ(pull(), -40);
  EXPECT_EQ(Offset(), 0);
  view->movement = ScrollMovement::Clamped;
  EXPECT_EQ(pull(), 0);

  view->SetNormalizedPosition({0, 0});
  EXPECT_EQ(view->content->AnchoredPosition(), (Vector2{-200, 800}));
  view->content->SetSize(Axis::Vertical, 150);
  RunFrame();
  EXPECT_EQ(Offset(), 0);
  EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
}

TEST_F(Scrolling, TheWheelAndTheBarMoveItAndTheBarFollows) {
  TurnWheel(CenterOf(view), {0, 1});
  TurnWheel(CenterOf(view), {0, -2});
  RunFrame();
  EXPECT_EQ(Offset(), 120);
  EXPECT_FLOAT_EQ(view->verticalScrollbar->GetValue(), 0.85f);
  EXPECT_NEAR(Get("Bar/Handle")->GetRect().height, 40, 1e-3);

  const Vector2 grip = CenterOf(Get("Bar/Handle")) + Vector2{0, 15};
  PressAt(grip);
  MoveTo(grip - Vector2{0, 40});
  RunFrame();
  EXPECT_NEAR(Offset(), 320, 0.01);
}

}  // namespace
}  // namespace platform
