/*
 * Tests how scene data becomes live objects, from loading JSON with styles and assets to cloning,
 * unloading, error messages and animation. The SceneData fixture registers the types that the
 * files name, and LoadCards writes a deck whose parts refer to each other, to a shared sprite and
 * to an object outside it. During OnCreate a Card records the title behind its first link, which
 * shows whether fields were assigned before callbacks ran. The tests then raise events or run
 * frames and compare the results with the files.
 */
#include <gmock/gmock.h>

#include "platform/graphics/sprite.h"
#include "platform/graphics/types.h"
#include "platform/scene/animator.h"
#include "platform/scene/clone.h"
#include "platform/scene/rect_transform.h"
#include "platform/scene/scene_event.h"
#include "platform/scene/scene_file.h"
#include "platform/scene/scenes.h"
#include "platform/scene/script_component.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace platform {

using platform::AnimationStateBehaviour;
using platform::Animator;
using platform::Color;
using platform::Color32;
using platform::EngineObject;
using platform::OutOfRangeError;
using platform::RectOffset;
using platform::RectTransform;
using platform::Ref;
using platform::SceneEvent;
using platform::Scenes;
using platform::ScopedSubscription;
using platform::ScriptComponent;
using platform::Task;
using platform::Texture2D;
using platform::TypeBuilder;
using platform::Vector2;
using platform::Vector3;
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using tests::Near;

struct Card : ScriptComponent {
  // Transient keeps turns out of clones: a deck with 5 turns gives a copy with 0.
  static void Describe(TypeBuilder<Card>& type) {
    type.Base<ScriptComponent>()
        .Field("title", &Card::title)
        .Field("color", &Card::color)
        .Field("sprite", &Card::sprite)
        .Field("links", &Card::links)
        .Field("onTurn", &Card::onTurn)
        .Field("turns", &Card::turns, Transient())
        .Method("Turn", &Card::Turn)
        .Method("Link", &Card::Link);
  }

  void OnCreate() override {
    if (!links.empty()) linkedTitleAtCreation = links.front()->title;
  }
  void Turn(int times) { turns += times; }
  void Link(const Ref<Card>& other) { links.push_back(other); }

  // linkedTitleAtCreation is left out of Describe, so its value in a clone comes from the clone's
  // own OnCreate.
  std::string title, linkedTitleAtCreation;
  Color color;
  Ref<Sprite> sprite;
  std::vector<Ref<Card>> links;
  SceneEvent<int> onTurn;
  int turns = 0;
};

struct StateDiary : AnimationStateBehaviour {
  void OnStateUpdate(Animator&, float time) override { lastTime = time; }
  void OnStateExit(Animator&) override { log += "exit "; }
  void OnStateMachineExit(Animator&) override { log += "end "; }

  float lastTime = 0;
  std::string log;
};

class SceneData : public tests::EngineTest {
 protected:
  SceneData() {
    RegisterGraphicsTypes();
    RegisterTypes<Card, StateDiary>();
    folder.Write("Second.json", "{}");
  }

  void LoadCards() {
    // One pixel wide and two high, red above blue. Texture rows count from the bottom, so red is
    // read at (0, 1).
    folder.Write("dot.png", EncodePng({1, 2, {255, 0, 0, 255, 0, 0, 255, 255}}));
    folder.Write("title.txt", "안녕");
    // The alpha 80 is hexadecimal, 128 of 255. The style also gives a title, which top overrides
    // with the text of a file.
    folder.Write("theme.json", R"({"colors": {"accent": "#FF000080"},
      "styles": {"card": {"type": "Card", "color": "accent", "title": "plain"}},
      "assets": {"dot": {"type": "Sprite", "texture": "@dot.png", "border": [1, 2, 3, 4]}}})");
    // The deck names #top and #spare before they appear, so refs can be resolved only once the
    // objects exist. The reader also has to accept the comment and the trailing comma.
    LoadScene(R"({"include": ["theme.json"], "objects": [
      {"name": "deck", "id": "deck", "rect": {"sizeDelta": [40, 20], "localRotation": [0, 0, 90]},
       "components": [{"style": "card", "sprite": "@dot", "links": ["#top", "#spare"], "onTurn": [
         {"target": "#top:Card", "method": "Turn"},
         {"target": ".:Card", "method": "Link", "argument": "#top"},
         {"target": "#top", "method": "active", "argument": false}]}],
       "children": [{"name": "top", "id": "top", "tag": "face",
         "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [1, 1], "offsetMax": [0, 0]},
         "components": [{"style": "card", "title": {"file": "title.txt"}, "sprite": "@dot"}]}]},
      // Neither active nor part of the deck.
      {"name": "spare", "id": "spare", "active": false, "components": [{"type": "Card"}]},
    ]})");
  }

  static Ref<Card> CardAt(std::string_view path) { return Find(path)->GetComponent<Card>(); }
};

TEST_F(SceneData, AFileIsAssignedWholeBeforeAnyCallback) {
  LoadCards();
  const auto deck = CardAt("deck"), top = CardAt("deck/top");
  // deck comes before its child in the file, yet its OnCreate saw the title that top took from
  // title.txt.
  EXPECT_EQ(deck->linkedTitleAtCreation, "안녕");
  EXPECT_EQ(ToColor32(deck->color), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(deck->sprite, top->sprite);
  EXPECT_EQ(deck->sprite->border, (RectOffset{1, 2, 3, 4}));
  EXPECT_EQ(deck->sprite->texture.As<Texture2D>()->GetPixel(0, 1), (Color{1, 0, 0, 1}));
  EXPECT_TRUE(Near(top->GetTransform()->EulerAngles(), {0, 0, 90}));
  // Stretched over a parent of 40 by 20, with 1 cut off at the left and bottom.
  EXPECT_EQ(top->GetComponent<RectTransform>()->GetRect().Size(), (Vector2{39, 19}));
  EXPECT_FALSE(CardAt("spare")->IsRunning());

  // The three listeners run in order: Turn receives the raised 3, Link gets its fixed argument
  // instead, and the last one switches top off.
  deck->onTurn.Raise(3);
  EXPECT_EQ(top->turns, 3);
  EXPECT_EQ(deck->links.back(), top);
  EXPECT_FALSE(top->IsRunning());
}

TEST_F(SceneData, ACloneRefersToItsOwnPartsAndSharesTheRest) {
  LoadCards();
  const auto deck = CardAt("deck");
  deck->turns = 5;
  const Ref<Card> copy = Clone(deck);
  const auto top = CardAt("deck (clone)/top");
  EXPECT_EQ(copy->linkedTitleAtCreation, "안녕");
  EXPECT_EQ(copy->turns, 0);
  EXPECT_EQ(copy->sprite, deck->sprite);
  EXPECT_EQ(top->GetSceneObject()->tag, "face");
  EXPECT_EQ(top->GetComponent<RectTransform>()->GetRect().Size(), (Vector2{39, 19}));

  copy->onTurn.Raise(2);
  // Links inside the deck now lead to the copy's own top, as does the one just added by the cloned
  // listener, while spare lies outside and stays the same object.
  EXPECT_THAT(copy->links, ElementsAre(top, CardAt("spare"), top));
  EXPECT_EQ(top->turns, 2);
  EXPECT_EQ(CardAt("deck/top")->turns, 0);
}

TEST_F(SceneData, UnloadingLeavesOnlyWhatIsKept) {
  LoadCards();
  const auto top = CardAt("deck/top");
  const auto kept = Find("spare");
  kept->KeepAcrossLoads();
  const Ref<Sprite> sprite = top->sprite;
  const Ref<Texture> texture = sprite->texture;
  std::string unloaded;
  // Declared after the string it writes to, so the subscription ends first.
  const ScopedSubscription watch =
      Scenes::OnUnloaded().Subscribe([&](const Scene& scene) { unloaded = scene.Name(); });

  // The load waits for the next frame, so top is still alive when the call returns.
  const Task<> loading = Scenes::LoadAsync(1);
  EXPECT_TRUE(top);
  RunFrame();
  EXPECT_TRUE(loading.IsCompleted() && top.IsDestroyed() && kept);
  EXPECT_EQ(unloaded, "First");
  EXPECT_EQ(Scenes::Active().BuildIndex(), 1);
  EXPECT_EQ(engine.ObjectCount(), 3);

  // The texture is not destroyed along with the sprite that uses it.
  DestroyImmediate(sprite);
  EXPECT_TRUE(sprite.IsDestroyed() && texture);
}

TEST_F(SceneData, AnAssetGoesWithItsLastRef) {
  struct Holder : Asset {
    std::shared_ptr<int> held = std::make_shared<int>();
  };
  Ref<Holder> asset = MakeAsset<Holder>();
  // Watches without owning, so it expires once the asset is destroyed.
  const std::weak_ptr<int> watch = asset->held;
  // The only ref left is one to the base class, and it has to keep the asset alive.
  Ref<EngineObject> other = std::exchange(asset, nullptr);
  EXPECT_FALSE(watch.expired());
  other = nullptr;
  EXPECT_TRUE(watch.expired());
}

TEST_F(SceneData, AFaultyFileNamesThePlaceAndChangesNothing) {
  const auto survivor = NewObject("survivor");
  const std::pair<std::string, std::string> cases[] = {
      {R"({"type": "Nope"})", "a/b: Unknown type 'Nope'"},
      {R"({"type": "Sprite"})", "a/b: A Sprite is not a Component"},
      {R"({"type": "Card", "titel": ""})", "a/b, Card: Card has no field 'titel'"},
      {R"({"type": "Card", "links": [".", "#gone"]})",
       "a/b, Card, links[1]: There is no object '#gone'"},
      {R"({"type": "Card", "links": ["#a"]})", "a/b, Card, links[0]: The object '#a' has no Card"},
      {R"({"type": "Card", "sprite": "@gone.png"})", "a/b, Card, sprite: Cannot read"},
      {R"({"type": "Card", "onTurn": [{"target": ".", "method": "Fly"}]})",
       "a/b, Card, onTurn[0]: SceneObject has no method 'Fly'"},
      {"{\n oops}", "Bad JSON in line 2"}};
  for (const auto& [component, message] : cases) {
    const std::string json =
        R"({"objects": [{"name": "a", "id": "a", "children": [{"name": "b", "components": [)" +
        component + "]}]}]}";
    EXPECT_THAT([&] { LoadScene(json); },
                testing::ThrowsMessage<SceneFileError>(HasSubstr("First.json: " + message)));
  }
  EXPECT_THROW(Scenes::Load(2), OutOfRangeError);
  EXPECT_THROW(Scenes::Load("Third"), KeyNotFoundError);
  // A load left pending by one of the failures would take effect in this frame.
  RunFrame();
  EXPECT_TRUE(survivor);
  EXPECT_EQ(engine.ObjectCount(), 2);
}

TEST_F(SceneData, AnAnimatorFollowsParametersTriggersAndTime) {
  // The second transition has no "from" and so applies even in grow itself; the third has no "to"
  // and leaves the state machine.
  LoadScene(R"({"objects": [{"name": "a", "components": [{"type": "Animator",
    "states": [{"name": "rest"},
               {"name": "grow", "duration": 2, "behaviours": [{"type": "StateDiary"}], "tracks": [
                 {"target": ".:Transform", "member": "localScale.x", "curve": [[[0, 1], [2, 3]]]}]}],
    "transitions": [{"from": "rest", "to": "grow", "parameter": "state", "value": 1},
                    {"to": "grow", "trigger": "again"},
                    {"from": "grow", "atEnd": true}]}]}]})");
  const auto animator = Find("a")->GetComponent<Animator>();
  const auto diary = animator->states[1].behaviours[0].As<StateDiary>();
  RunFrame();
  EXPECT_EQ(animator->StateName(), "rest");
  animator->SetInteger("state", 1);
  // The first frame enters grow at time 0 and the second moves it to 1, where the curve from 1 to
  // 3 over 2 seconds gives 2.
  RunFrames(2, 1);
  EXPECT_EQ(animator->GetTransform()->LocalScale(), (Vector3{2, 1, 1}));

  animator->SetTrigger("again");
  // The trigger restarts grow, and the next 3 seconds run past its end. The curve holds its last
  // value, 3, while the behaviour is told 3 / 2 = 1.5, the time measured in durations.
  RunFrames(2, 3);
  EXPECT_EQ(animator->GetTransform()->LocalScale().x, 3);
  EXPECT_EQ(diary->lastTime, 1.5f);
  // With its end passed, grow is left, which adds the second exit and the end.
  RunFrame();
  EXPECT_EQ(diary->log, "exit exit end ");
  EXPECT_EQ(animator->StateName(), "");
}

}  // namespace
}  // namespace platform
