/*
 * Drives scroll lists with simulated pointers and checks the parts that work around a ScrollRect:
 * linked bars, a fading hint, a stepping button and a selector that centres items. Each fixture
 * shows a canvas from JSON with sizes chosen so that the expected positions can be worked out by
 * hand. Input or a setter changes the list or a bar, and most checks follow after one or more
 * frames, because the parts catch up with each other then.
 */
#include "framework/components/scroll/list_scrollbars.h"
#include "framework/components/scroll/scroll_bar_move_helper.h"
#include "framework/components/scroll/scroll_rect_center_selector.h"
#include "kit_test.h"
#include "tests/support/pointer.h"

namespace ZAvedureve {

using platform::Color;
using platform::Graphic;
using platform::RectTransform;
using platform::Ref;
using platform::Scrollbar;
using platform::ScrollRect;
using platform::Vector2;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A viewport of 200 x 400 with content of 600 x 1000, two bars, a hint and a down button.
class ScrollbarsTest : public tests::KitTest {
 protected:
  // Inertia is off, so after a drag the position depends on the distance alone. The content
  // exceeds the viewport by 400 across and 600 down, and the bar values are fractions of these
  // lengths.
  ScrollbarsTest() {
    Show(R"(
      {"name": "List", "id": "list", "rect": {"sizeDelta": [200, 400]},
       "components": [
         {"type": "Image"},
         {"type": "ScrollRect", "content": "#content", "movement": "Clamped", "inertia": false},
         {"type": "ListScrollbarExtension", "verticalScrollbar": "#up", "horizontalScrollbar": "#across"},
         {"type": "ListScrollbarBottomEffector", "scrollRect": ".", "graphic": "#hint"}],
       "children": [
         {"name": "Content", "id": "content",
          "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [600, 1000]}},
         {"name": "Up", "id": "up", "rect": {"anchoredPosition": [150, 0], "sizeDelta": [20, 400]},
          "components": [{"type": "Image"}, {"type": "Scrollbar", "direction": "BottomToTop"},
                         {"type": "ScrollBarMoveHelper"}]}]},
      {"name": "Across", "id": "across", "rect": {}, "components": [{"type": "Scrollbar"}]},
      {"name": "Hint", "id": "hint", "rect": {"anchoredPosition": [0, 300]},
       "components": [{"type": "Image", "color": "#FF0000"}]},
      {"name": "Down", "rect": {"anchoredPosition": [0, -300]},
       "components": [{"type": "Image"},
                      {"type": "Button", "onClick": [{"target": "#up:ScrollBarMoveHelper", "method": "ScrollDown"}]}]})");
    list = Get<ScrollRect>("Canvas/List");
    up = Get<Scrollbar>("Canvas/List/Up");
    across = Get<Scrollbar>("Canvas/Across");
    helper = up->GetComponent<ScrollBarMoveHelper>();
  }

  static Color Hint() { return Get<Graphic>("Canvas/Hint")->GetColor(); }

  Ref<ScrollRect> list;
  Ref<Scrollbar> up, across;
  Ref<ScrollBarMoveHelper> helper;
};

TEST_F(ScrollbarsTest, BarsAndHintFollowADrag) {
  EXPECT_EQ(Hint(), (Color{1, 0, 0, 1}));
  // The content moves 450 of 600 up, so the upright bar falls from 1 to 0.25. It moves 100 of 400
  // to the left, and the other bar, which also counts down from 1, reaches 0.75. The hint's alpha
  // is not the position itself: it is 0.75 with a quarter of the way left and 0 at the bottom.
  tests::Drag(list, {-100, 450});
  RunFrame();
  EXPECT_NEAR(up->GetValue(), 0.25f, 1e-4f);
  EXPECT_NEAR(across->GetValue(), 0.75f, 1e-4f);
  EXPECT_TRUE(tests::Near(Hint(), {1, 0, 0, 0.75f}));

  across->SetValue(0.5f);
  EXPECT_TRUE(tests::Near(list->NormalizedPosition(), {0.5f, 0.25f}));
  up->SetValue(0);
  RunFrame();
  EXPECT_NEAR(Hint().a, 0, 1e-3f);

  // With the extension disabled the bar no longer moves the list, so y stays 0 although the bar
  // goes to 1.
  list->GetComponent<ListScrollbarExtension>()->SetEnabled(false);
  up->SetValue(1);
  EXPECT_TRUE(tests::Near(list->NormalizedPosition(), {0.5f, 0}));
}

TEST_F(ScrollbarsTest, ContentThatFitsPinsTheBars) {
  list->content->SetSizeDelta({100, 100});
  RunFrame();
  // Content of 100 x 100 leaves nothing to scroll. Whether a bar is dragged or set from code, one
  // frame later it is back at 1.
  tests::Drag(up, {0, -100});
  across->SetValue(0.3f);
  RunFrame();
  EXPECT_EQ(up->GetValue(), 1);
  EXPECT_EQ(across->GetValue(), 1);
  EXPECT_EQ(Hint().a, 0);
  EXPECT_EQ(helper->MoveDelta(), 0);
}

TEST_F(ScrollbarsTest, AButtonStepsByHalfAPage) {
  tests::Click(Find("Canvas/Down"));
  // Half of the 400 high viewport is 200, a third of the 600 that can be scrolled, so the bar ends
  // at 2/3. Five frames catch the step under way and ten more finish it.
  RunFrames(5);
  EXPECT_THAT(up->GetValue(), testing::AllOf(testing::Lt(1), testing::Gt(0.7f)));
  RunFrames(10);
  EXPECT_NEAR(list->content->AnchoredPosition().y, 200, 0.1f);

  // Without a duration the step is complete when the call returns, so the value is read without
  // running a frame.
  helper->smoothDuration = 0;
  helper->ScrollUp();
  EXPECT_NEAR(up->GetValue(), 2 / 3.0f + 0.5f * up->Size(), 1e-4f);
}

TEST_F(ScrollbarsTest, AStepEndsWhenTheBarIsPressedOrGoes) {
  helper->ScrollDown();
  RunFrames(2);
  tests::PressAt(tests::CenterOf(up));
  RunFrame();
  // Noted a frame after the press, so that a move made by the press itself is not mistaken for the
  // rest of the step.
  const float held = up->GetValue();
  RunFrames(15);
  EXPECT_EQ(up->GetValue(), held);

  helper->ScrollUp();
  // The helper goes while its step has just begun, and nothing may write to the bar afterwards.
  // Fifteen frames are enough for a whole step, as in the test above.
  DestroyImmediate(helper);
  RunFrames(15);
  EXPECT_EQ(up->GetValue(), held);
}

class CenterSelectorTest : public tests::KitTest {
 protected:
  CenterSelectorTest() {
    Show(R"(
      {"name": "List", "rect": {"sizeDelta": [300, 100]},
       "components": [
         {"type": "RectDummy"}, {"type": "ScrollRect", "content": "#content", "vertical": false},
         {"type": "ScrollRectCenterSelector", "scrollRect": ".", "layoutGroup": "#content",
          "beginSpace": "#begin", "endSpace": "#end", "blockSize": 54}],
       "children": [
         {"name": "Content", "id": "content", "rect": {"pivot": [0, 0.5], "anchorMin": [0, 0.5], "anchorMax": [0, 0.5]},
          "components": [{"type": "HorizontalLayoutGroup", "spacing": 10, "controlsWidth": false},
                         {"type": "SizeFitter", "fitsWidth": true}],
          "children": [{"id": "begin", "rect": {}}, {"rect": {}}, {"rect": {}, "active": false},
                       {"rect": {}}, {"rect": {}}, {"rect": {}}, {"rect": {}}, {"id": "end", "rect": {}}]}]})");
    selector = Get<ScrollRectCenterSelector>("Canvas/List");
  }

  Ref<ScrollRectCenterSelector> selector;
};

TEST_F(CenterSelectorTest, BothEndItemsCanStandInTheMiddle) {
  // The two spacers and the inactive child do not count as items.
  ASSERT_EQ(selector->children.size(), 5);
  // An end item is centred by a margin of (300 - 54) / 2 = 123, of which the layout's spacing
  // supplies 10, leaving 113. BlockSize() includes the spacing, 54 + 10 = 64, so the total is 300
  // + 4 * 64 = 556.
  EXPECT_EQ(selector->SpaceSize(), 113);
  EXPECT_EQ(selector->TotalSize(), 300 + 4 * selector->BlockSize());
  EXPECT_NEAR(tests::CenterOf(selector->children.front()).x, tests::CenterOf(selector).x, 0.01f);
  // A normalized position of 0 is the far end here, which brings the last item to the middle.
  selector->scrollRect->SetHorizontalNormalizedPosition(0);
  EXPECT_NEAR(tests::CenterOf(selector->children.back()).x, tests::CenterOf(selector).x, 0.01f);
}

TEST_F(CenterSelectorTest, TheIndexIsClampedAndRoundsHalvesToEven) {
  const Ref<RectTransform> content = selector->scrollRect->content;
  // Rounding halves up would turn 2.5 into 3, so that pair tells the two ways apart. The values -3
  // and 9 lie outside the valid indices 0 to 4.
  for (const auto& [index, whole] : {std::pair{2.5f, 2}, {3.5f, 4}, {-3, 0}, {9, 4}}) {
    content->SetLocalPosition({-64 * index, 0, 0});
    EXPECT_EQ(selector->GetIndexInt(), whole) << index;
  }
}

TEST_F(CenterSelectorTest, TheListStopsWhereTheFingerLeftIt) {
  Vector2 finger = tests::CenterOf(selector);
  tests::PressAt(finger);
  for (int frame = 0; frame < 4; ++frame) {
    tests::MoveTo(finger += Vector2{-20, 0});
    RunFrame();
  }
  // Without real speed before the release, the last check would pass with nothing to stop. Four
  // moves of -20 make -80, and the list is not drawn on to an item at -64 or -128 either.
  ASSERT_LT(selector->scrollRect->Velocity().x, -100);
  tests::ReleaseAt(finger);
  RunFrames(10);
  EXPECT_NEAR(selector->scrollRect->content->AnchoredPosition().x, -80, 0.01f);
}

TEST_F(CenterSelectorTest, TwoAxesSwitchItOffAfterOneRebuild) {
  // Disabled while the settings change, so that enabling meets both axes at once. The rebuild
  // still happens: (300 - 80) / 2 - 10 = 100.
  selector->SetEnabled(false);
  selector->scrollRect->vertical = true;
  selector->blockSize = 80;
  selector->SetEnabled(true);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("둘중 한개만")));
  EXPECT_FALSE(selector->IsEnabled());
  EXPECT_EQ(selector->SpaceSize(), 100);
}

}  // namespace
}  // namespace ZAvedureve
