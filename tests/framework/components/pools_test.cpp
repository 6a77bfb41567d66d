/*
 * Exercises the keyed pool and the simple pool on a small scene built from JSON. The fixture loads
 * both pools with their templates; the tests then take clones, release them and read the outcome
 * from tags, active flags, parents and a witness component that notes what the pools tell it. The
 * keyed pool hands clones out first in, first out, the simple one last in, first out. Warnings are
 * compared too, so their wording is part of what is fixed here.
 */
#include "framework/components/pools/scene_object_key_pool.h"
#include "framework/components/pools/scene_object_pool.h"
#include "kit_test.h"
#include "platform/scene/clone.h"

namespace ZAvedureve {

using platform::DestroyImmediate;
using platform::Ref;
using platform::RegisterTypes;
using platform::SceneMember;
using platform::ScopedSubscription;
using platform::TypeBuilder;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Notes what either kind of pool tells it.
struct PoolWitness : SBehaviour, ISceneObjectKeyPoolListener {
  // The simple pool is heard through these registered names, the keyed pool through the listener
  // interface. HearTake has to be a function of its own because its argument is a SceneObjectPool.
  static void Describe(TypeBuilder<PoolWitness>& type) {
    type.Base<SBehaviour>()
        .Method("OnPoolTake", &PoolWitness::HearTake)
        .Method("OnPoolRelease", &PoolWitness::HearRelease);
  }

  void OnPoolInit(SceneObjectKeyPool&, SceneObjectKeyTemplate&) override { heard += "init "; }
  void OnPoolCreate(SceneObjectKeyPool&, SceneObjectKeyTemplate&) override { heard += "create "; }
  void OnPoolTake(const Ref<SceneObjectKeyPool>& pool) override {
    heard += pool->Name() + ".take ";
  }
  void OnPoolRelease(const Ref<SceneObjectKeyPool>&) override { HearRelease(); }
  void HearTake(const Ref<SceneObjectPool>& pool) { heard += pool->Name() + ".take "; }
  void HearRelease() { heard += "release "; }

  std::string heard;
};

class PoolsTest : public tests::KitTest {
 protected:
  // PoolWitness has to be registered before Load, since the scene names it by type. Spark has an
  // increaseCount of 0 and a maxCount of 1, yet its first Take must still succeed.
  PoolsTest() {
    RegisterTypes<PoolWitness>();
    Load(R"(
      {"name": "Pool",
       "components": [{"type": "SceneObjectKeyPool", "templates": [
         {"template": "#coin", "initCount": 2}, {"template": "#spark", "increaseCount": 0, "maxCount": 1}]}],
       "children": [
         {"name": "Coin", "id": "coin", "components": [{"type": "PoolWitness"},
           {"type": "SceneObjectKey", "key": "coin",
            "onTake": [{"target": ".", "method": "tag", "argument": "out"}],
            "onRelease": [{"target": ".", "method": "tag", "argument": "in"}]}]},
         {"name": "Spark", "id": "spark", "components": [{"type": "SceneObjectKey", "key": "spark"},
           {"type": "SceneObjectKeyReleaseDelay", "releaseTime": 1}]}]},
      {"name": "Stack", "components": [{"type": "SceneObjectPool", "original": "#card"}]},
      {"name": "Card", "id": "card", "components": [{"type": "PoolWitness"}]},
      {"name": "Table", "transform": {"localPosition": [5, 0, 0]}})");
    pool = Get<SceneObjectKeyPool>("Pool");
  }

  static std::string Heard(const Ref<SceneMember>& member) {
    return member->GetComponent<PoolWitness>()->heard;
  }
  static bool IsOut(const Ref<SceneMember>& member) {
    return member->GetSceneObject()->IsActiveSelf();
  }

  Ref<SceneObjectKeyPool> pool;
};

TEST_F(PoolsTest, ClonesGoRoundInTheOrderOfTheirReturn) {
  EXPECT_FALSE(IsOn("Pool/Coin"));
  EXPECT_EQ(pool->GetTemplateSetting("coin")->pool.Count(), 2);
  // Both clones go under Table, which stands at x = 5. The third argument lets the second keep its
  // world position, so it stays at 0.
  const auto first = pool->Take(0, Get("Table")), second = pool->Take(0, Get("Table"), true);
  EXPECT_EQ(first->GetTransform()->Position().x, 5);
  EXPECT_EQ(second->GetTransform()->Position().x, 0);
  EXPECT_EQ(Heard(pool->GetTemplate("coin")), "init ");
  // The two clones made at load are both out, so this Take makes the pool grow and the template
  // hears a second init.
  const auto third = pool->Take("coin");
  EXPECT_EQ(Heard(pool->GetTemplate("coin")), "init init ");
  EXPECT_TRUE(IsOut(third));
  EXPECT_EQ(third->GetSceneObject()->tag, "out");

  // A clone may be released through its key, or through the pool by key or by scene object. The
  // queue now holds third, first, second.
  third->Release();
  pool->Release(first);
  pool->Release(second->GetSceneObject());
  EXPECT_EQ(Heard(first), "create Pool.take release ");
  EXPECT_EQ(first->GetSceneObject()->tag, "in");
  EXPECT_EQ(first->GetTransform()->Parent(), Get("Pool"));
  EXPECT_FALSE(IsOut(first));

  // A clone destroyed while it waits in the queue is passed over, which leaves third and then
  // second.
  DestroyImmediate(first->GetSceneObject());
  EXPECT_EQ(pool->Take(0), third);
  EXPECT_EQ(pool->Take(0), second);
}

TEST_F(PoolsTest, ReleasesMayBeDelayedOrDestroy) {
  const auto coin = pool->Take("coin"), doomed = pool->Take("coin");
  const auto spark = pool->Take("spark"), oneTooMany = pool->Take("spark");
  doomed->SetDestroyOnRelease(true);
  coin->Release(1);
  doomed->Release(1);
  // 0.9 and then 0.1 seconds add up to the delay of one second. Coin and doomed get it as an
  // argument, spark from its SceneObjectKeyReleaseDelay.
  RunFrame(0.9);
  EXPECT_TRUE(IsOut(coin) && IsOut(doomed) && IsOut(spark));
  RunFrame(0.1);
  EXPECT_FALSE(IsOut(coin) || IsOut(spark));
  // A Ref turns false once its object is destroyed, as release does to doomed; oneTooMany was
  // empty from the start.
  EXPECT_FALSE(doomed || oneTooMany);
  EXPECT_THAT(log.Take(), ElementsAre("Warning|KeyPool|Overflow pool in (spark/1)"));
}

TEST_F(PoolsTest, AnObjectThatIsReleasedTwiceIsHandedOutOnce) {
  const auto spark = pool->Take("spark");
  for (int round = 0; round < 2; ++round) {
    spark->Release();
    spark->Release();
    RunFrame();
    ASSERT_EQ(pool->Take("spark"), spark) << "It is not one too many for its own queue";
  }

  const auto coin = pool->Take("coin"), other = pool->Take("coin");
  // The handler releases the clone again from inside its own release. If that queued it twice, the
  // second Take below would return coin once more instead of a new clone.
  const ScopedSubscription again = coin->onRelease.Subscribe([&] { coin->Release(); });
  coin->Release();
  EXPECT_EQ(Heard(coin), "create Pool.take release ");
  EXPECT_EQ(pool->Take("coin"), coin);
  EXPECT_THAT(pool->Take("coin"), testing::Not(testing::AnyOf(coin, other)));
}

TEST_F(PoolsTest, WhatIsUnknownGivesNothing) {
  // All four calls give nothing, but just the unknown key and index 7 are logged; Take(2) and
  // GetTemplate(-1) stay silent.
  EXPECT_FALSE(pool->Take("gem") || pool->Take(2) || pool->GetTemplate(-1) || pool->GetTemplate(7));
  EXPECT_THAT(log.Take(), ElementsAre("Warning|KeyPool|Not found key gem",
                                      "Warning|KeyPool|Not found index 7"));

  // A key that did not come from this pool and an object without a key are both left active.
  const auto stranger = NewObject("Stranger")->AddComponent<SceneObjectKey>();
  pool->Release(stranger);
  pool->Release(Find("Table"));
  EXPECT_TRUE(IsOut(stranger) && IsOn("Table"));

  DestroyImmediate(Find("Pool/Spark"));
  EXPECT_FALSE(pool->Take(1));
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("without a template")));
}

TEST_F(PoolsTest, AClonedPoolHandsOutItsOwnObjects) {
  // A clone taken without a parent argument stays under its pool, so its parent shows whether the
  // copy uses its own transform or the original's.
  const auto copy = Clone(pool);
  EXPECT_EQ(copy->Take("coin")->GetTransform()->Parent(), copy->GetTransform());
}

TEST_F(PoolsTest, TheSimplePoolIsAStackThatSendsMessages) {
  const auto stack = Get<SceneObjectPool>("Stack");
  const auto first = stack->Take(), second = stack->Take(), third = stack->Take();
  // A clone newly made by Take is inactive and has heard nothing. One that comes back off the
  // stack is activated and told, as the checks on second show.
  EXPECT_FALSE(IsOut(first));
  for (const auto& card : {first, second, third}) stack->Release(card);
  // This second release must add nothing: once the destroyed third is skipped, Take gives second a
  // single time and then first.
  stack->Release(second);
  DestroyImmediate(third);
  EXPECT_EQ(stack->Take(), second);
  EXPECT_TRUE(IsOut(second));
  EXPECT_EQ(Heard(second), "release Stack.take ");
  EXPECT_EQ(stack->Take(), first);
}

}  // namespace
}  // namespace ZAvedureve
