/*
 * Checks how work handed over by other threads reaches the frame thread. Requests made on the
 * frame thread take effect at once, while those from elsewhere wait in a queue that a frame
 * drains. The tests append letters to one string, so its final text shows both what ran and in
 * which order. The same fixture covers delayed destruction and cloning spread over several frames.
 */
#include <thread>

#include <gmock/gmock.h>

#include "framework/runtime/fiber_helper.h"
#include "framework/runtime/instantiate_helper.h"
#include "framework/runtime/lazy_destroyer.h"
#include "platform/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace ZAvedureve {

using platform::DestroyImmediate;
using platform::EngineObject;
using platform::Fiber;
using platform::InvalidOperationError;
using platform::IoError;
using platform::Ref;
using platform::SceneObject;
using platform::Scenes;
using platform::TimedWait;
using platform::Transform;

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The thread is joined before this returns, so the caller may read what the action wrote without a
// lock.
void OnAnotherThread(const std::function<void()>& action) { std::jthread thread(action); }

class Dispatcher : public tests::EngineTest {
 protected:
  // Notes its letter as soon as it is started, then again after each wait of 100. How often a
  // letter appears tells how often the fiber was resumed.
  Fiber Repeat(char step) {
    for (;;) {
      steps += step;
      co_yield TimedWait{100};
    }
  }

  std::function<void()> Note(char step) {
    return [this, step] { steps += step; };
  }

  // Changed by actions and fibers as they run on the frame thread, and therefore kept without a
  // lock even when several threads send requests.
  std::string steps;
  // Obtained on the frame thread while the fixture is built, because another thread may not create
  // the helper.
  Ref<FiberHelper> helper = FiberHelper::main();
};

TEST_F(Dispatcher, OnTheFrameThreadEverythingHappensAtOnce) {
  helper->InvokeMainThread(nullptr);
  helper->InvokeMainThread(Note('1'));
  // Each start runs the fiber to its first wait at once, which gives 'a' and then 'b'. The restart
  // drops the first fiber, so the later frame adds only 'b'.
  const auto wrapper = helper->StartFiberMain(Repeat('a'));
  helper->RestartFiberMain(wrapper, Repeat('b'));
  EXPECT_EQ(steps, "1ab");
  // The helper and its fiber must outlive a change of scene.
  LoadScene(R"({"objects": []})");
  RunFrame(100);
  helper->StopFiberMain(wrapper);
  RunFrame(100);
  EXPECT_EQ(steps, "1abb");
}

TEST_F(Dispatcher, ADrainRunsFibersAndThenActionsInOrder) {
  FiberHelper::Wrapper wrapper;
  OnAnotherThread([&] {
    helper->InvokeMainThread([&] {
      steps += '1';
      // Queues a request from a second thread in the middle of a drain, and waits for that thread.
      // A drain that held its lock while running actions would hang here. The new request waits
      // for the next frame.
      OnAnotherThread([&] { helper->InvokeMainThread(Note('3')); });
    });
    wrapper = helper->StartFiberMain(Repeat('a'));
    helper->InvokeMainThread(Note('2'));
  });
  EXPECT_FALSE(wrapper->IsRunning());
  RunFrame();
  // The fiber comes first although '1' was queued before it.
  EXPECT_EQ(steps, "a12");
  RunFrame();
  EXPECT_EQ(steps, "a123");
}

TEST_F(Dispatcher, TheLatestRequestAboutAFiberCounts) {
  FiberHelper::Wrapper restarted, stopped, stoppedHere;
  OnAnotherThread([&] {
    restarted = helper->StartFiberMain(Repeat('a'));
    helper->RestartFiberMain(restarted, Repeat('b'));
    stopped = helper->StartFiberMain(Repeat('c'));
    helper->StopFiberMain(stopped);
    stoppedHere = helper->StartFiberMain(Repeat('d'));
  });
  // A stop on the frame thread also cancels a start that is still queued.
  helper->StopFiberMain(stoppedHere);
  RunFrame();
  EXPECT_EQ(steps, "b");
  EXPECT_TRUE(restarted->IsRunning());
}

TEST_F(Dispatcher, AfterAnErrorTheRestRunNextFrameAndNothingTwice) {
  OnAnotherThread([&] {
    helper->InvokeMainThread(Note('1'));
    helper->InvokeMainThread([] { throw IoError("failed"); });
    helper->InvokeMainThread(Note('2'));
  });
  // The error ends this frame's drain after '1'. The failed action is already off the queue, so
  // the next frame goes on with '2'.
  RunFrame();
  EXPECT_EQ(steps, "1");
  RunFrames(2);
  EXPECT_EQ(steps, "12");
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("failed")));
}

TEST_F(Dispatcher, NothingIsLostWhileThreadsAndFramesRace) {
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([this] {
      for (int request = 0; request < 200; ++request) {
        FiberHelper::main()->StopFiberMain(helper->StartFiberMain(Fiber()));
        FiberHelper::main()->InvokeMainThread(Note('.'));
      }
    });
  }
  // Four threads with 200 requests each make 800 notes. Frames run while the threads are still
  // adding.
  EXPECT_TRUE(RunUntil([this] { return steps.size() == 800; }, 0));
}

TEST_F(Dispatcher, OnlyTheFrameThreadMakesANewOne) {
  DestroyImmediate(helper->GetSceneObject());
  OnAnotherThread([] { EXPECT_THROW(FiberHelper::main(), InvalidOperationError); });
  EXPECT_EQ(FiberHelper::main()->Name(), "FiberHelper");
}

TEST_F(Dispatcher, LazyDestructionSurvivesBadEntriesAndAReplacement) {
  const auto gone = NewObject("Gone"), doomed = NewObject("Doomed"), later = NewObject("Later");
  const Ref<Transform> undestroyable = later->GetTransform();
  OnAnotherThread([&] {
    // A null entry, an object destroyed before its turn and a transform, which cannot go without
    // its object, all stand before "Doomed". It must still be destroyed, with one error logged in
    // total.
    for (const auto& object :
         std::vector<Ref<EngineObject>>{nullptr, gone, undestroyable, doomed}) {
      LazyDestroyer::Add(object);
    }
  });
  DestroyImmediate(gone);
  RunFrames(2);
  EXPECT_FALSE(doomed);
  EXPECT_EQ(console.TakeErrors().size(), 1);

  const Ref<LazyDestroyer> old = LazyDestroyer::main();
  LazyDestroyer::Add(later);
  // A second component takes over from the first, which is destroyed. The request for "Later" was
  // made to the old one and must pass to the new one.
  NewObject("Second")->AddComponent<LazyDestroyer>();
  EXPECT_TRUE(!old && later);
  RunFrame();
  EXPECT_FALSE(later);
}

TEST_F(Dispatcher, CloningPausesAfterMoreThanSevenMilliseconds) {
  const auto onCreate = [this](const Ref<SceneObject>&) {
    steps += 'c';
    // Each clone costs 3.5 ms. Two make exactly 7, which is not yet more than 7, so the pause
    // comes after the third: three clones at the start, three in the first frame and one in the
    // second.
    clock.Advance(3500us);
  };
  helper->StartFiber(InstantiateHelper::Instantiate(NewObject("Item"), 7, onCreate, &clock));
  for (int frame = 0; frame < 2; ++frame) {
    steps += ' ';
    RunFrame();
  }
  EXPECT_EQ(steps, "ccc ccc c");
  // Seven clones and the object they were made from.
  EXPECT_EQ(Scenes::Active().RootObjects().size(), 8);
}

}  // namespace
}  // namespace ZAvedureve
