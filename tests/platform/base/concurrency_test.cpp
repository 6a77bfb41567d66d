#include <thread>

#include <gmock/gmock.h>

#include "platform/base/event.h"
#include "platform/base/frame_queue.h"
#include "platform/base/task.h"
#include "platform/base/thread_pool.h"
#include "tests/support/console_capture.h"
#include "tests/support/wait_until.h"

namespace platform {

using platform::Duration;
using platform::Event;
using platform::InvalidOperationError;
using platform::IoError;
using platform::ScopedSubscription;
using platform::Task;
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using tests::WaitUntil;

TEST(Event, HandlersMayChangeItWhileItIsRaised) {
  Event<int> event;
  std::string heard;
  Subscription first, second;
  first = event.Subscribe([&](int) {
    first.Cancel();
    second.Cancel();
    event.Subscribe([&](int) { heard += "new "; });
    heard += "first ";
  });
  second = event.Subscribe([&](int) { heard += "second "; });
  {
    const ScopedSubscription third = event.Subscribe([&](int) { heard += "third "; });
    event.Raise(1);
  }
  event.Raise(2);
  EXPECT_EQ(heard, "first third new ");
}

TEST(Event, ACancelledHandlerIsLeftOutEvenWhenTheEventHasGoneInMidRaise) {
  auto event = std::make_unique<Event<>>();
  Subscription second;
  event->Subscribe([&] {
    event.reset();
    second.Cancel();
  });
  second = event->Subscribe([] { ADD_FAILURE() << "Called after it was cancelled"; });
  event->Raise();
}

TEST(Event, LosesNoSubscriptionBetweenThreads) {
  Event<> event;
  std::atomic<int> calls = 0;
  {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
      threads.emplace_back([&] {
        for (int round = 0; round < 50; ++round) {
          const ScopedSubscription passing = event.Subscribe([] {});
          event.Subscribe([&] { ++calls; });
          event.Raise();
        }
      });
    }
  }
  calls = 0;
  event.Raise();
  EXPECT_EQ(calls, 200);
}

class Tasks : public testing::Test {
 protected:
  ~Tasks() override {
    queue->Close();
    ThreadPool::Shared().WaitUntilIdle();
  }

  void RunQueue(Duration elapsed = {}) {
    clock.Advance(elapsed);
    queue->RunDue();
  }

  static Task<std::thread::id> ThreadAfter(Duration delay) {
    co_await Delay(delay);
    co_return std::this_thread::get_id();
  }

  static Task<std::thread::id> ThreadOnPool() {
    co_await MoveToPool();
    co_return co_await ThreadAfter(1ms);
  }

  static Task<std::thread::id> ThreadAfterAwaiting(Task<std::thread::id> other,
                                                   std::shared_ptr<int> /*held*/ = {}) {
    co_await other;
    co_return std::this_thread::get_id();
  }

  static Task<std::thread::id> Fail() {
    co_await Delay({});
    throw IoError("broken");
  }

  tests::ConsoleCapture console;
  ManualClock clock;
  std::shared_ptr<FrameQueue> queue = FrameQueue::Open(clock);
};

TEST_F(Tasks, ADelayOnTheFrameThreadFollowsTheClockAndItsWaitersEndWithIt) {
  const auto task = ThreadAfterAwaiting(ThreadAfter(50ms));
  RunQueue(49ms);
  EXPECT_THROW(task.Result(), InvalidOperationError);
  RunQueue(1ms);
  EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

TEST_F(Tasks, EachResumesWhereItStarted) {
  const auto onPool = ThreadOnPool();
  const auto onFrame = ThreadAfterAwaiting(onPool);
  ASSERT_TRUE(WaitUntil([&] { return RunQueue(), onFrame.IsCompleted(); }));
  EXPECT_NE(onPool.Result(), std::this_thread::get_id());
  EXPECT_EQ(onFrame.Result(), std::this_thread::get_id());
}

TEST_F(Tasks, AnErrorReachesTheWaiterOrElseTheConsole) {
  const auto awaited = ThreadAfterAwaiting(Fail());
  Fail();
  RunQueue();
  EXPECT_THROW(awaited.Result(), IoError);
  EXPECT_THAT(console.TakeErrors(), ElementsAre("IoError: broken"));
}

TEST_F(Tasks, ClosingTheQueueFreesWholeChainsWithoutRunningThem) {
  const auto held = std::make_shared<int>();
  TaskSource<std::thread::id> late;
  const auto delayed = ThreadAfterAwaiting(ThreadAfter(1s), held);
  const auto waiting = ThreadAfterAwaiting(late.GetTask(), held);
  queue->Close();
  late.SetResult(std::thread::id());
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_THROW(delayed.Result(), TaskAbandonedError);
  EXPECT_THROW(waiting.Result(), TaskAbandonedError);
}

}  // namespace
}  // namespace platform
