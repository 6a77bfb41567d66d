/*
 * Checks a group that shows one of its items at a time, and one that treats several texts as a
 * single text. The radio tests share a scene with three listed items and a nested one that belongs
 * to no group, and they compare the names of the visible items and the number of change events
 * after each step. What counts is that selection, visibility and events can differ.
 */
#include <gmock/gmock.h>

#include "framework/components/radio_group.h"
#include "framework/components/text_group.h"
#include "framework/components/types.h"
#include "tests/support/engine_test.h"

namespace ZAvedureve {

using platform::NullReferenceError;
using platform::OutOfRangeError;
using platform::Ref;
using platform::Text;
using platform::TransformKind;

namespace {

using testing::ElementsAre;

class RadioGroupTest : public tests::EngineTest {
 protected:
  RadioGroupTest() {
    RegisterComponentTypes();
    LoadScene(R"({"objects": [{
      "name": "Pages",
      "components": [{"type": "RadioGroup", "childs": ["#a", "#b", "#c"]}],
      "children": [
        {"name": "A", "id": "a", "active": false, "components": [{"type": "RadioItem"}]},
        {"name": "B", "id": "b", "components": [{"type": "RadioItem"}],
         "children": [{"name": "Nested", "components": [{"type": "RadioItem"}]}]},
        {"name": "C", "id": "c", "components": [{"type": "RadioItem"}]}]}]})");
    group = Find("Pages")->GetComponent<RadioGroup>();
    // Subscribed after the load, so the initial selection of A is not counted.
    group->onChanged.Subscribe([this] { ++changes; });
  }

  static Ref<RadioItem> Item(const std::string& name) {
    return Find("Pages/" + name)->GetComponent<RadioItem>();
  }

  /// The names of the visible items.
  std::string Shown() const {
    std::string names;
    for (const Ref<RadioItem>& item : group->Children()) {
      // A destroyed item keeps its place in the list as an empty reference, so it is tested first.
      if (item && item->GetSceneObject()->IsActiveSelf()) names += item->Name();
    }
    return names;
  }

  Ref<RadioGroup> group;
  int changes = 0;
};

TEST_F(RadioGroupTest, ShowsOneItemAtATime) {
  EXPECT_EQ(Shown(), "A");
  Item("C")->SetIsOn(true);
  EXPECT_EQ(Shown(), "C");
  EXPECT_TRUE(Item("C")->IsOn());
  EXPECT_FALSE(Item("A")->IsOn());

  // Switching off an item that is not selected changes nothing. Switching off the selected C
  // leaves none, which makes two changes with the earlier move from A to C.
  Item("A")->SetIsOn(false);
  EXPECT_EQ(Shown(), "C");
  RadioItemExtension::TryOn(nullptr, true);
  RadioItemExtension::TryOn(Item("C"), false);
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(group->SelectedItem().IsNull());
  EXPECT_EQ(changes, 2);
}

TEST_F(RadioGroupTest, SelectingTheSameIndexOnlyHidesTheOthers) {
  // Changes visibility behind the group's back, so index 0 stays selected. Selecting it again
  // hides B but neither shows A nor raises an event; OnValidate does both.
  Item("A")->Hide();
  Item("B")->Show();
  group->SetSelectedIndex(0);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(changes, 0);

  group->OnValidate();
  EXPECT_EQ(Shown(), "A");
  EXPECT_EQ(changes, 1);
}

TEST_F(RadioGroupTest, CopesWithBadIndicesStrangersAndDestroyedItems) {
  // Three items end at index 2. A refused index must leave the selection as it was.
  EXPECT_THROW(group->SetSelectedIndex(3), OutOfRangeError);
  EXPECT_THROW(group->SetSelectedIndex(-2), OutOfRangeError);
  EXPECT_EQ(Shown(), "A");

  const Ref<RadioItem> stranger = Item("B/Nested");
  EXPECT_THROW(stranger->IsOn(), NullReferenceError);
  // An item outside the list can be selected: the index becomes kNone, yet IsSelected answers true
  // for it.
  group->SetSelectedItem(stranger);
  EXPECT_EQ(group->SelectedIndex(), RadioGroup::kNone);
  EXPECT_TRUE(group->IsSelected(stranger));

  DestroyImmediate(Find("Pages/B"));
  // Index 1 now holds a destroyed item. Selecting it and moving on to C must both work.
  group->SetSelectedIndex(1);
  group->SetSelectedIndex(2);
  EXPECT_EQ(Shown(), "C");
}

TEST_F(RadioGroupTest, BuildsItsListFromTheHierarchy) {
  // Changes the order in the hierarchy alone; the list follows when SortSibling is called.
  Item("C")->GetTransform()->SetSiblingIndex(0);
  group->SortSibling();
  EXPECT_THAT(group->Children(), ElementsAre(Item("C"), Item("A"), Item("B")));

  // Resetting an item finds the group above it, even through B, and appends the item to the list.
  Item("B/Nested")->OnReset();
  EXPECT_EQ(group->Children().back(), Item("B/Nested"));
  EXPECT_EQ(Item("B/Nested")->group, group);

  const Ref<RadioItem> added = NewObject("D", group)->AddComponent<RadioItem>();
  group->CollectChildren();
  // Collecting rebuilds the list from direct children, so the nested item drops out and D joins.
  EXPECT_THAT(group->Children(), ElementsAre(Item("C"), Item("A"), Item("B"), added));
  EXPECT_EQ(added->group, group);
}

using TextGroupTest = tests::EngineTest;

TEST_F(TextGroupTest, WritesToAllTextsAndReadsTheFirst) {
  const Ref<TextGroup> group = NewObject("Group")->AddComponent<TextGroup>();
  // Writing to an empty group does nothing, but reading has no first text to ask and throws.
  group->SetText("unseen");
  EXPECT_THROW(group->text(), OutOfRangeError);

  for (const int size : {11, 12, 13}) {
    group->texts.push_back(NewObject("Text", group, TransformKind::Rect)->AddComponent<Text>());
    group->texts.back()->SetFontSize(size);
  }
  // The sizes differ, so 11 proves that the first text is the one read.
  EXPECT_EQ(group->fontSize(), 11);
  group->SetText("안녕");
  for (const Ref<Text>& text : group->texts) EXPECT_EQ(text->GetText(), "안녕");
}

}  // namespace
}  // namespace ZAvedureve
