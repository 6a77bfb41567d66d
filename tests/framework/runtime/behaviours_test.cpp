/*
 * Checks the runtime behaviours: fibers, next-frame actions, logging, instance lists and the
 * various kinds of singleton. Tests create components on fresh objects or load small scenes, then
 * step frames where an effect is delayed. The singleton tests mostly settle who wins when several
 * instances compete, and what remains once the winner is destroyed. Persistence is judged by
 * whether an object's scene is the persistent one.
 */
#include <utility>

#include <gmock/gmock.h>

#include "framework/runtime/keep_on_load.h"
#include "framework/runtime/keyed_singletone.h"
#include "framework/runtime/sf.h"
#include "framework/runtime/singletone.h"
#include "framework/runtime/types.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/near.h"

namespace ZAvedureve {

using platform::DestroyImmediate;
using platform::Fiber;
using platform::FiberHandle;
using platform::IoError;
using platform::NextFrame;
using platform::Ref;
using platform::SceneMember;
using platform::Scenes;
using platform::Transform;
using platform::Vector3;

namespace {

using testing::ElementsAre;
using tests::Near;

class Behaviours : public tests::EngineTest {
 protected:
  // Scenes loaded further down name their components by type in JSON, so the types are registered
  // before a test body runs.
  Behaviours() { RegisterRuntimeTypes(); }

  template <class T>
  static Ref<T> New(const Ref<SceneMember>& parent = nullptr) {
    return NewObject("Object", parent)->AddComponent<T>();
  }

  static bool IsPersistent(const Ref<SceneMember>& member) {
    return &member->GetSceneObject()->GetScene() == &Scenes::Persistent();
  }
};

struct Listed : SListBehaviour<Listed> {
  void LogEverything() {
    Log("always");
    Logs("a", 1);
    LogFormat("{0}", 1);
    LogWarningFormat("{0}", 2);
    LogErrorFormat(this, "{0}", 3);
    LogException(IoError("e"), this);
    LogException(IoError("f"));
  }
};

// Never ends by itself and has to be stopped. It keeps the bare pointer, so the string must
// outlive the fiber.
Fiber Repeat(std::string* steps, char step) {
  for (;;) {
    *steps += step;
    co_yield NextFrame();
  }
}

TEST_F(Behaviours, RestartingAFiberStopsTheOldOne) {
  const auto behaviour = New<SBehaviour>();
  std::string steps;
  FiberHandle handle;
  // Stopping through an empty handle does nothing.
  behaviour->TryStopFiber(handle);
  behaviour->RestartFiber(handle, Repeat(&steps, 'a'));
  // A fiber runs up to its first yield as soon as it starts. The first adds "a" and is replaced,
  // the second adds "b" at once and again in the next frame, which gives "abb".
  behaviour->RestartFiber(handle, Repeat(&steps, 'b'));
  RunFrame();
  behaviour->TryStopFiber(handle);
  RunFrame();
  EXPECT_EQ(steps, "abb");
  EXPECT_FALSE(handle);
}

TEST_F(Behaviours, ANextFrameActionRunsOnceUnlessItsObjectGoes) {
  const auto staying = New<SBehaviour>(), leaving = New<SBehaviour>();
  int calls = 0;
  // An empty action is accepted and ignored.
  staying->InvokeNextFrame(nullptr);
  staying->InvokeNextFrame([&] { calls += 1; });
  leaving->InvokeNextFrame([&] { calls += 10; });
  // Deactivating the object before the frame drops its action, otherwise the total would be 11.
  // The second frame run below shows that the other action does not repeat.
  leaving->GetSceneObject()->SetActive(false);
  EXPECT_EQ(calls, 0);
  RunFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(Behaviours, RandomVectorsLieOnTheSegmentAndWholeNumbersBelowTheBound) {
  for (int draw = 0; draw < 50; ++draw) {
    const Vector3 point = SBehaviour::rndRange(Vector3(), Vector3{1, 2, 3});
    // One random factor serves all three axes. The end has x = 1, so the x of the point is that
    // factor and the other axes must be 2 and 3 times as large.
    EXPECT_TRUE(Near(point, Vector3{1, 2, 3} * point.x));
    EXPECT_THAT(SBehaviour::rndRange(2, 5), testing::AnyOf(2, 3, 4));
  }
}

TEST_F(Behaviours, DiagnosticsAreOnlyForAnEditor) {
  tests::LogCapture log(SLogType::Debug);
  New<Listed>()->LogEverything();
  std::vector<std::string> lines{"Debug|SLog|always",    "Debug|SLog|a\t1", "Debug|SLog|1",
                                 "Warning|SLog|2",       "Error|SLog|3",    "Error|SLog|IoError: e",
                                 "Error|SLog|IoError: f"};
  // Outside an editor just the plain Log call writes anything, and that is the first of the
  // expected lines.
  if (!SBehaviour::kEditor) lines.resize(1);
  EXPECT_EQ(log.Take(), lines);
}

TEST_F(Behaviours, TheListHoldsEnabledInstancesInOrder) {
  const auto a = New<Listed>(), b = New<Listed>(), c = New<Listed>();
  // Enabling again puts an instance at the end, so a moves behind b.
  a->SetEnabled(false);
  a->SetEnabled(true);
  DestroyImmediate(c);
  EXPECT_THAT(Listed::list(), ElementsAre(b, a));
}

TEST_F(Behaviours, TheHiddenRootOutlivesLoadsAndIsMadeAgain) {
  const Ref<Transform> hidden = SF::Hidden();
  LoadScene(R"({"objects": []})");
  EXPECT_EQ(SF::Hidden(), hidden);
  // Once destroyed, the root is replaced by a fresh one on the next read.
  DestroyImmediate(hidden->GetSceneObject());
  EXPECT_EQ(SF::Hidden()->Name(), "Hidden");
}

// The options are chosen by adding base classes: with none, reading main neither searches nor
// creates; the others add a search, or a search and then creation.
struct Plain : SingletoneBehaviour<Plain> {};
struct Made : SingletoneBehaviour<Made>, ISingletoneFindOpt, ISingletoneCreateOpt {};
struct Found : SingletoneBehaviour<Found>, ISingletoneFindOpt {};

// Records which hook ran: OnAwake for the instance that is kept, OnDestroyInAwake for one that
// arrives too late.
struct First : SingletoneSceneObjectBehaviour<First> {
  explicit First(std::string& steps) : steps(steps) {}
  void OnAwake() override { steps += "won "; }
  void OnDestroyInAwake() override { steps += "lost"; }

  std::string& steps;
};

TEST_F(Behaviours, TheLastSingletoneWinsAndNoEarlierOneComesBack) {
  tests::LogCapture log(SLogType::Debug);
  EXPECT_FALSE(Plain::main());
  // Each new instance takes over as main. The third hangs below the first and both objects are
  // named Object, hence the path Object/Object in the log.
  const auto first = New<Plain>(), second = New<Plain>(), third = New<Plain>(first);
  EXPECT_EQ(log.Take().back(), "Debug|SingletoneBehaviour|SetMain Object/Object");
  DestroyImmediate(second);
  EXPECT_EQ(Plain::main(), third);
  DestroyImmediate(third);
  // The first instance still exists, but main does not go back to it.
  EXPECT_TRUE(Plain::main().IsNull());
}

TEST_F(Behaviours, OptionsFindAnActiveInstanceOrMakeOne) {
  const auto older = New<Found>();
  // A newer instance takes the place and is destroyed at once, so older exists without being main
  // and has to be found by a search.
  DestroyImmediate(New<Found>());
  older->GetSceneObject()->SetActive(false);
  EXPECT_FALSE(Found::main());
  older->GetSceneObject()->SetActive(true);
  // Reads the stored instance without searching. It must come before main(), which finds older and
  // would hide the difference.
  EXPECT_FALSE(Found::GetMainDirect());
  EXPECT_EQ(Found::main(), older);

  const Ref<Made> made = Made::main();
  EXPECT_EQ(made->Name(), "Made");
  // The short-lived rival takes over and leaves the place empty; the search then finds the earlier
  // instance, so no second one is created.
  DestroyImmediate(New<Made>());
  EXPECT_EQ(Made::main(), made);
}

struct Settings : Singletone<Settings> {
  Settings() { ++made; }

  static inline int made = 0;
  int volume = 0;
};

TEST_F(Behaviours, APlainSingletoneIsMadeOnFirstReadAndKept) {
  // The instance lasts as long as the process, which may run this test more than once.
  static bool firstRun = true;
  // The counter can be checked for zero just once per process, before the first read has made the
  // instance.
  if (std::exchange(firstRun, false)) {
    EXPECT_EQ(Settings::made, 0);
  }
  Settings& settings = Settings::main();
  settings.volume = 7;
  EXPECT_EQ(&Settings::main(), &settings);
  EXPECT_EQ(Settings::main().volume, 7);
  EXPECT_EQ(Settings::made, 1);
}

TEST_F(Behaviours, TheFirstSceneObjectSingletoneWins) {
  std::string steps;
  const auto parent = NewObject("Parent"), loser = NewObject("Loser");
  const auto winner = NewObject("Winner", parent);
  parent->GetTransform()->SetPosition({5, 0, 0});
  const Ref<First> first = winner->AddComponent<First>(steps);
  loser->AddComponent<First>(steps);
  EXPECT_EQ(steps, "won lost");
  EXPECT_EQ(First::main(), first);
  // The losing object is destroyed as a whole. The winner moves to the persistent scene by itself
  // and leaves its parent behind.
  EXPECT_TRUE(!loser && IsPersistent(winner) && !IsPersistent(parent));
  // The winner keeps its local position of zero when it leaves the parent at x = 5, so it moves in
  // the world.
  EXPECT_EQ(winner->GetTransform()->Position(), Vector3());

  const auto kept = NewObject("Kept", parent);
  kept->GetTransform()->SetLocalPosition({1, 0, 0});
  kept->AddComponent<KeepOnLoad>();
  EXPECT_TRUE(IsPersistent(kept) && !IsPersistent(parent));
  // KeepOnLoad, by contrast, preserves the world position: 5 from the parent and 1 of its own.
  EXPECT_EQ(kept->GetTransform()->Position().x, 6);
}

TEST_F(Behaviours, AKeyStaysWithItsFirstOrGoesToItsNewestHolder) {
  const auto persistentNames = [] {
    std::vector<std::string> names;
    for (const auto& root : Scenes::Persistent().RootObjects()) names.push_back(root->Name());
    return names;
  };
  // The two component types keep separate holders, so the same key "k" serves both. Among the
  // plain ones First stays and Late goes; among the replacing ones New pushes out Old.
  LoadScene(R"({"objects": [
      {"name": "First", "components": [
          {"type": "SingletoneSceneObject", "key": "k", "activeObjects": ["#child"]}],
       "children": [{"name": "Child", "id": "child", "active": false}]},
      {"name": "Late", "components": [{"type": "SingletoneSceneObject", "key": "k"}]},
      {"name": "Old", "components": [{"type": "ReplacedSingletoneSceneObject", "key": "k"}]},
      {"name": "New", "components": [{"type": "ReplacedSingletoneSceneObject", "key": "k"}]}]})");
  EXPECT_THAT(persistentNames(), ElementsAre("First", "New"));
  EXPECT_THAT(Scenes::Active().RootObjects(), ElementsAre());
  const auto holder = SingletoneSceneObject::HolderOf("k")->GetComponent<SingletoneSceneObject>();
  // The child was loaded inactive and is switched on because the winning holder lists it in
  // activeObjects.
  EXPECT_TRUE(holder->GetTransform()->GetChild(0)->GetSceneObject()->IsActiveSelf());
  holder->key = "other";
  // The holder is registered under its key, so validation puts a changed key back.
  holder->OnValidate();
  EXPECT_EQ(holder->key, "k");

  // A key without a holder is passed over. For "k" the plain holder is removed, while New, of the
  // replacing type, stays.
  LoadScene(R"({"objects": [{"name": "Remover", "components": [
      {"type": "SingletoneSceneObjectDestroy", "key": "unknown"},
      {"type": "SingletoneSceneObjectDestroy", "key": "k"}]}]})");
  // The holder outlives the load and goes during the next frame.
  EXPECT_TRUE(holder);
  RunFrame();
  EXPECT_THAT(persistentNames(), ElementsAre("New"));
}

}  // namespace
}  // namespace ZAvedureve
