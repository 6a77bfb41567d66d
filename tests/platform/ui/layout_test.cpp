#include "platform/scene/clone.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_size.h"
#include "platform/ui/text.h"
#include "ui_test.h"

namespace platform {

using platform::Axis;
using platform::Rect;
using platform::RectTransform;
using platform::Ref;
using platform::Text;
using platform::Vector2;
namespace {

using tests::Near;

class Layouts : public tests::UiTest {
 protected:
  /// After a rebuild, from its parent's upper left corner and with y running down.
  static Rect PlaceOf(const std::string& path) {
    Layout::RebuildNow();
    const Ref<RectTransform> child = Get(path);
    const Vector2 corner = child->LocalPosition().XY() + child->GetRect().PointAt({0, 1}) -
                           child->Parent()->AsRect()->GetRect().PointAt({0, 1});
    return {corner.x, -corner.y, child->GetRect().width, child->GetRect().height};
  }
};

TEST_F(Layouts, ShareRoomByMinimumPreferredAndFlexibleSizes) {
  Show(R"({"name": "Row", "rect": {"sizeDelta": [400, 50]},
    "components": [{"type": "HorizontalLayoutGroup", "padding": [10, 20, 4, 6], "spacing": 10,
                    "alignment": "MiddleRight"}],
    "children": [
      {"name": "A", "rect": {"pivot": [1, 0]},
       "components": [{"type": "LayoutSize", "minimum": [20, -1], "preferred": [100, 20]}]},
      {"name": "B", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
       "components": [{"type": "LayoutSize", "preferred": [60, 90]}]},
      {"name": "Free", "rect": {"sizeDelta": [8, 8]},
       "components": [{"type": "LayoutSize", "ignoresLayout": true}]}]})");
  EXPECT_TRUE(Near(PlaceOf("Row/A"), {210, 14, 100, 20}));
  EXPECT_TRUE(Near(PlaceOf("Row/B"), {320, 4, 60, 40}));
  EXPECT_TRUE(Near(PlaceOf("Row/Free"), {196, 21, 8, 8}));

  Get<LayoutSize>("Row/B")->SetFlexible({3, -1});
  EXPECT_TRUE(Near(PlaceOf("Row/B"), {120, 4, 260, 40}));
  Get<HorizontalLayoutGroup>("Row")->SetExpandsWidth(true);
  EXPECT_TRUE(Near(PlaceOf("Row/A"), {10, 14, 150, 20}));

  Get("Row")->SetSizeDelta({130, 50});
  EXPECT_TRUE(Near(PlaceOf("Row/A"), {10, 14, 60, 20}));
  EXPECT_TRUE(Near(PlaceOf("Row/B"), {80, 4, 30, 40}));
  Get<LayoutSize>("Row/A")->SetIgnoresLayout(true);
  EXPECT_TRUE(Near(PlaceOf("Row/B"), {10, 4, 100, 40}));
}

TEST_F(Layouts, NoticeWhatHappensToChildrenWithoutComponents) {
  Show(R"({"name": "List", "rect": {},
    "components": [{"type": "VerticalLayoutGroup", "controlsHeight": false, "spacing": 1},
                   {"type": "SizeFitter", "fitsHeight": true}],
    "children": [{"name": "A", "rect": {"sizeDelta": [0, 10]}},
                 {"name": "B", "rect": {"sizeDelta": [0, 20]}}]})");
  EXPECT_EQ(PlaceOf("List").height, 31);
  Get("List/A")->SetSize(Axis::Vertical, 40);
  EXPECT_EQ(PlaceOf("List/B").y, 41);
  Get("List/B")->SetSiblingIndex(0);
  EXPECT_EQ(PlaceOf("List/A").y, 21);
  Find("Canvas/List/B")->SetActive(false);
  EXPECT_EQ(PlaceOf("List").height, 40);
  Clone(Get("List/A"), Get("List"));
  EXPECT_EQ(PlaceOf("List").height, 81);
  DestroyImmediate(Find("Canvas/List/A"));
  EXPECT_EQ(PlaceOf("List").height, 40);
}

TEST_F(Layouts, FitADialogToItsWrappedTextAtOnce) {
  Show(R"({"name": "Dialog", "active": false, "rect": {"sizeDelta": [120, 0]},
    "components": [{"type": "Image"}, {"type": "SizeFitter", "fitsHeight": true},
                   {"type": "VerticalLayoutGroup", "padding": [10, 10, 10, 10], "expandsWidth": true}],
    "children": [
      {"name": "Body", "rect": {}, "components": [{"type": "VerticalLayoutGroup"}], "children": [
        {"name": "Text", "rect": {}, "components": [{"type": "Text", "fontSize": 20}]}]},
      {"name": "Button", "rect": {}, "components": [{"type": "LayoutSize", "preferred": [-1, 44]}]}]})");
  const Ref<Text> text = Get<Text>("Dialog/Body/Text");
  const float line = text->PreferredSize(Axis::Vertical);
  const auto lineCount = [&] { return (PlaceOf("Dialog").height - 64) / line; };

  text->SetText("하나하나 둘둘둘둘 셋셋셋셋");
  Find("Canvas/Dialog")->SetActive(true);
  EXPECT_NEAR(lineCount(), 3, 1e-3);
  EXPECT_TRUE(Near(PlaceOf("Dialog/Button"), {10, 10 + 3 * line, 100, 44}));
  Get("Dialog")->SetSize(Axis::Horizontal, 180);
  EXPECT_NEAR(lineCount(), 2, 1e-3);
  text->SetText("하나");
  EXPECT_NEAR(lineCount(), 1, 1e-3);

  RunFrame();
  const std::uint64_t revision = SceneRevision::Current();
  text->SetText("하나");
  text->SetFontSize(20);
  Layout::RebuildNow();
  RunFrame();
  EXPECT_EQ(SceneRevision::Current(), revision);
}

TEST_F(Layouts, SettleWhenFittersAndStretchedChildrenDependOnEachOther) {
  Show(R"({"name": "Column", "rect": {"sizeDelta": [300, 300]},
    "components": [{"type": "VerticalLayoutGroup", "controlsWidth": false, "controlsHeight": false}],
    "children": [
      {"name": "Chip", "rect": {},
       "components": [{"type": "HorizontalLayoutGroup", "padding": [5, 5, 0, 0]},
                      {"type": "SizeFitter", "fitsWidth": true, "fitsHeight": true}],
       "children": [
         {"name": "Text", "rect": {}, "components": [{"type": "Text", "text": "가 나 다"}]},
         {"name": "Back", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          "components": [{"type": "LayoutSize", "ignoresLayout": true},
                         {"type": "VerticalLayoutGroup", "expandsWidth": true}],
          "children": [{"name": "Line", "rect": {}}]}]},
      {"name": "Next", "rect": {}}]})");
  const Ref<Text> text = Get<Text>("Column/Chip/Text");
  const float line = text->PreferredSize(Axis::Vertical);
  text->SetText("가 나 다 라 마 바 사");
  EXPECT_FLOAT_EQ(PlaceOf("Column/Chip/Back/Line").width,
                  text->PreferredSize(Axis::Horizontal) + 10);
  EXPECT_NEAR(PlaceOf("Column/Next").y, line, 1e-3);
}

}  // namespace
}  // namespace platform
