/*
 * Tests how position, size, active state and messages travel through a tree of scene objects. The
 * tests build small trees with NewObject, change one node and read the results from its relatives
 * or from watcher components that count their notices. World values derive from the ancestors, and
 * rectangles from the parent's size and the anchors. It matters when a watcher is added, because
 * it counts only what happens afterwards.
 */
#include <gmock/gmock.h>

#include "platform/scene/rect_transform.h"
#include "platform/scene/script_component.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace platform {

using platform::Axis;
using platform::EngineObject;
using platform::Inactive;
using platform::InvalidOperationError;
using platform::Rect;
using platform::RectTransform;
using platform::Ref;
using platform::ScriptComponent;
using platform::TypeBuilder;
using platform::Vector2;
using platform::Vector3;
namespace {

using testing::ElementsAre;
using tests::Near;
using Hierarchy = tests::EngineTest;

TEST_F(Hierarchy, WorldValuesFollowAncestorsAndSurviveReparenting) {
  const auto root = NewObject("root")->GetTransform();
  const auto leaf = NewObject("leaf", NewObject("middle", root))->GetTransform();
  leaf->SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(leaf->Position(), {0, 0, 1}));

  root->SetLocalPosition({10, 0, 0});
  root->SetLocalEulerAngles({0, 90, 0});
  root->SetLocalScale({2, 2, 2});
  // The local (0, 0, 1) is doubled by the scale, turned from z to x by the 90 degrees and moved by
  // 10, giving x = 12.
  EXPECT_TRUE(Near(leaf->Position(), {12, 0, 0}));
  // Turning about the root's position takes the world offset (2, 0, 0) to (0, 0, -2), which is (1,
  // 0, 0) in the root's turned and doubled space.
  leaf->RotateAround({10, 0, 0}, Vector3::Up(), 90);
  EXPECT_TRUE(Near(leaf->LocalPosition(), {1, 0, 0}));
  EXPECT_THROW(root->SetParent(leaf), InvalidOperationError);

  // Leaving the parent keeps the world values: the two quarter turns add up to 180, and the scale
  // of 2 becomes the leaf's own.
  leaf->SetParent(nullptr);
  EXPECT_TRUE(Near(leaf->LocalPosition(), {10, 0, -2}));
  EXPECT_TRUE(Near(leaf->LocalEulerAngles(), {0, 180, 0}));
  EXPECT_TRUE(Near(leaf->LocalScale(), {2, 2, 2}));
  // A negative index is clamped to the front, which pushes the root to 1.
  leaf->SetSiblingIndex(-3);
  EXPECT_EQ(root->SiblingIndex(), 1);
}

TEST_F(Hierarchy, AParentHearsOfAChildThatIsSwitchedOrResizedButNotMoved) {
  struct Watcher : ScriptComponent {
    void OnChildChanged() override { ++changes; }
    int changes = 0;
  };
  const auto watcher = NewObject("parent")->AddComponent<Watcher>();
  const auto child =
      NewObject("child", watcher, TransformKind::Rect)->GetComponent<RectTransform>();
  child->SetAnchoredPosition({5, 5});
  EXPECT_EQ(watcher->changes, 0);
  // Resizing and switching off bring one notice each; creating and moving the child brought none.
  child->SetSizeDelta({5, 5});
  child->GetSceneObject()->SetActive(false);
  EXPECT_EQ(watcher->changes, 2);
}

TEST_F(Hierarchy, RectanglesFollowTheirAnchors) {
  struct Watcher : ScriptComponent {
    void OnRectChanged() override { ++changes; }
    int changes = 0;
  };
  const auto parent =
      NewObject("parent", nullptr, TransformKind::Rect)->GetComponent<RectTransform>();
  const auto bar = NewObject("bar", parent, TransformKind::Rect)->GetComponent<RectTransform>();
  // The bar hangs from the parent's top edge and stretches with it. At a width of 400 the offsets
  // leave 400 - 10 - 10 = 380, and the pivot at its upper left lands at x = -200 + 10 = -190.
  bar->SetAnchorMin({0, 1});
  bar->SetAnchorMax({1, 1});
  bar->SetPivot({0, 1});
  bar->SetOffsetMin({10, -30});
  bar->SetOffsetMax({-10, 0});
  const auto watcher = bar->GetSceneObject()->AddComponent<Watcher>();

  parent->SetSizeDelta({400, 200});
  EXPECT_EQ(bar->GetRect(), (Rect{0, -30, 380, 30}));
  EXPECT_EQ(bar->Position(), (Vector3{-190, 100, 0}));
  bar->SetLocalPosition({-200, 90, 0});
  EXPECT_EQ(bar->AnchoredPosition(), (Vector2{0, -10}));
  EXPECT_EQ(watcher->changes, 1);
  // With stretched anchors the size delta is the difference from the parent's width, 100 - 400 =
  // -300.
  bar->SetSize(Axis::Horizontal, 100);
  EXPECT_EQ(bar->SizeDelta(), (Vector2{-300, 30}));
}

struct Listener {
  virtual ~Listener() = default;
};

struct Ear : ScriptComponent, Listener {
  static void Describe(TypeBuilder<Ear>& type) {
    type.Base<ScriptComponent>().Method("Hear", &Ear::Hear);
  }
  void Hear(int volume) { heard += volume; }
  int heard = 0;
};

TEST_F(Hierarchy, AListenerThatDestroysItselfCostsItsNeighboursNothing) {
  struct Watcher : ScriptComponent {
    void OnRectChanged() override { Hear(); }
    void OnParentChanged() override { Hear(); }
    void Hear() {
      // Counted first, because the next call may destroy this very component.
      ++notices;
      DestroyImmediate(victim);
    }
    Ref<EngineObject> victim;
    int notices = 0;
  };
  const auto parent =
      NewObject("parent", nullptr, TransformKind::Rect)->GetComponent<RectTransform>();
  const auto addChild = [&] {
    const auto child = NewObject("child", parent, TransformKind::Rect);
    // Ties the child's size to the parent's, so that a resize reaches it. This comes before the
    // watcher exists and is not counted.
    child->GetComponent<RectTransform>()->SetAnchorMax({1, 1});
    return child->AddComponent<Watcher>();
  };
  const std::function<void()> changes[] = {
      [&] {
        parent->SetSizeDelta({400, 200});
      },
      [&] { parent->SetParent(NewObject("other")->GetTransform()); }};

  for (const auto& change : changes) {
    // One child takes its whole object away, the other only its component, ahead of a neighbour on
    // the same object that must still get its single notice.
    const auto withItsObject = addChild(), alone = addChild();
    const auto neighbour = alone->GetSceneObject()->AddComponent<Watcher>();
    withItsObject->victim = withItsObject->GetSceneObject();
    alone->victim = alone;
    change();
    EXPECT_FALSE(withItsObject || alone);
    EXPECT_EQ(neighbour->notices, 1);
  }
}

TEST_F(Hierarchy, LookUpsFindInterfacesAndSkipWhatIsInactive) {
  const auto root = NewObject("root");
  const auto top = root->AddComponent<Ear>();
  const auto hidden = NewObject("hidden", root)->AddComponent<Ear>();
  const auto below = NewObject("below", hidden)->AddComponent<Ear>();
  const auto shown = NewObject("shown", root)->AddComponent<Ear>();
  hidden->GetSceneObject()->SetActive(false);

  // Matches by Ear's second base class, in tree order. below is switched on itself but sits under
  // hidden, so it is skipped too.
  EXPECT_THAT(root->GetComponentsInChildren<Listener>(), ElementsAre(top, shown));
  EXPECT_THAT(root->GetComponentsInChildren<Listener>(Inactive::Include),
              ElementsAre(top, hidden, below, shown));
  EXPECT_EQ(below->GetComponentInParent<Listener>(), top);
  EXPECT_EQ(root->GetTransform()->Find("hidden/below"), below->GetTransform());

  // The result counts the receivers on this object alone. No Hear takes a float, so the second
  // message calls nothing.
  EXPECT_EQ(root->SendMessage("Hear", 3), 1);
  EXPECT_EQ(root->SendMessage("Hear", 3.0f), 0);
  EXPECT_EQ(top->heard, 3);
}

}  // namespace
}  // namespace platform
