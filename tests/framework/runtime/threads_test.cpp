/*
 * Exercises a worker pool, a timeout watchdog, an interval gate and a checker of static fields.
 * Latches hold workers at a known point and WaitUntil polls for what other threads produce, so the
 * expected counts do not hang on scheduling. Whatever a worker or the watchdog refers to is
 * declared ahead of it and so outlives it. The gate and the checker are driven by engine frames
 * and a scene load instead.
 */
#include <array>
#include <climits>
#include <latch>

#include <gmock/gmock.h>
#include <pthread.h>

#include "framework/runtime/static_leak_checker.h"
#include "framework/runtime/threads/s_thread_pool.h"
#include "framework/runtime/threads/update_check_thread.h"
#include "framework/runtime/update_time_checker.h"
#include "platform/base/scope_exit.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/wait_until.h"

namespace ZAvedureve {

using platform::Clock;
using platform::Duration;
using platform::IoError;
using platform::ManualClock;
using platform::NonPublic;
using platform::RegisterTypes;
using platform::SceneObject;
using platform::ScopeExit;
using platform::TypeBuilder;

namespace {

using namespace std::chrono_literals;
using namespace testing;
using tests::WaitUntil;
using ThreadPool::SThreadPool;

std::string ThreadName() {
  std::array<char, 16> name{};
  pthread_getname_np(pthread_self(), name.data(), name.size());
  return name.data();
}

// With a limit of 3, four of the ten items start at once and six wait in the queue; with the limit
// lifted all ten start. Opening the gate then lets the queued ones run too.
TEST(WorkerPool, GrowsToOneMoreThanItsLimitUnlessThatIsLifted) {
  for (const auto& [isAutoIncrease, workers] : {std::pair(false, 4), std::pair(true, 10)}) {
    std::latch gate(1);
    std::atomic<int> started = 0;
    SThreadPool pool;
    pool.SetMaxThreads(3);
    pool.SetIsAutoIncrease(isAutoIncrease);

    int handedOver = 0;
    for (int item = 0; item < 10; ++item) {
      // True means a worker took the item at once, false that it was queued. Items block on the
      // gate, so no worker falls idle and each true stands for a new worker.
      handedOver += pool.EnqueueWorker([&](auto&) { ++started, gate.wait(); });
    }
    EXPECT_EQ(handedOver, workers);
    EXPECT_TRUE(WaitUntil([&, count = workers] { return started == count; }));
    gate.count_down();
    EXPECT_TRUE(WaitUntil([&] { return started == 10; }));
  }
}

TEST(WorkerPool, OneWorkerTakesTheQueueInOrderAndOutlivesAnError) {
  tests::ConsoleCapture console;
  std::latch gate(1), done(4);
  // Neither vector needs a lock: a single worker writes them, and the test reads them after the
  // latch has counted all four records.
  std::vector<int> order;
  std::vector<std::string> names;
  const auto record = [&](const std::any& parameter) {
    order.push_back(std::any_cast<int>(parameter));
    names.push_back(ThreadName());
    done.count_down();
  };
  {
    SThreadPool pool;
    pool.SetMaxThreads(0);
    // Keeps the one worker busy so that 1, 2 and 3 must queue. The exception that follows must not
    // stop it from going on to them.
    pool.EnqueueWorker([&](auto&) {
      gate.wait();
      throw IoError("broken");
    });
    for (const int item : {1, 2, 3}) EXPECT_FALSE(pool.EnqueueWorker(record, item));
    gate.count_down();

    // Work is handed over only once the worker has gone to sleep, and must then wake it.
    EXPECT_TRUE(WaitUntil([&] { return pool.EnqueueWorker([](auto&) {}); }));
    pool.EnqueueWorker(record, 4);
    done.wait();
  }
  EXPECT_THAT(order, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(names, Each(AllOf(names[0], MatchesRegex("SThread-W[a-z]*[0-9]+"))));
  EXPECT_THAT(console.TakeErrors(), ElementsAre("IoError: broken"));
}

TEST(WorkerPool, UseSingleThreadRunsWorkOnTheCaller) {
  // The flag is static and would otherwise carry over into later tests.
  SThreadPool::UseSingleThread = true;
  const ScopeExit restorer([] { SThreadPool::UseSingleThread = false; });
  std::thread::id runner;
  EXPECT_TRUE(SThreadPool().EnqueueWorker([&](auto&) { runner = std::this_thread::get_id(); }));
  EXPECT_EQ(runner, std::this_thread::get_id());
}

/// Tells how often it has been read, so that a test can wait for the watchdog's next look.
struct WatchedClock final : Clock {
  Duration Now() const override { return ++reads, time.Now(); }

  ManualClock time;
  mutable std::atomic<int> reads = 0;
};

// The two rounds add up to 20 s, but Update restarts the count, so the longest gap is 10 s and
// still allowed. One more millisecond makes 10.001 s and fires the handler.
TEST(Watchdog, TimesOutOnlyAfterTheLastUpdate) {
  WatchedClock clock;
  std::atomic<int> timeouts = 0;
  UpdateCheckThread watchdog(clock, 1ms);
  watchdog.onTimeout.Subscribe([&] { ++timeouts; });
  watchdog.Start();

  for (int round = 0; round < 2; ++round) {
    watchdog.Update();
    clock.time.Advance(10s);
    // Taken after the clock has moved: once a third new read begins, the two before it have
    // finished, so the watchdog has seen the later time.
    const int before = clock.reads;
    ASSERT_TRUE(WaitUntil([&] { return clock.reads > before + 2; }));
  }
  EXPECT_EQ(timeouts, 0);
  clock.time.Advance(1ms);
  EXPECT_TRUE(WaitUntil([&] { return timeouts == 1; }));
}

TEST(Watchdog, DoesNotHoldUpTheExit) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        UpdateCheckThread::Instance().SetTimeoutMs(INT_MAX);
        std::exit(0);
      },
      ExitedWithCode(0), "");
}

// The handler calls exit on the watchdog's own thread, which destroys the static watchdog from
// there, so the destructor cannot simply join that thread. The main thread waits on a latch that
// nothing counts down.
TEST(Watchdog, AHandlerMayExitTheProcess) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        static UpdateCheckThread watchdog(Clock::System(), 1ms);
        watchdog.onTimeout.Subscribe([] { std::exit(0); });
        watchdog.Start();
        watchdog.SetTimeoutMs(0);
        std::latch(1).wait();
      },
      ExitedWithCode(0), "");
}

using IntervalGate = tests::EngineTest;

TEST_F(IntervalGate, PassesOnceAnInterval) {
  UpdateTimeChecker gate(1);
  std::vector<int> passes;
  // A pass needs more than 1 s since the last one. Frame 4 stands at exactly 1 s and fails, frame
  // 5 passes at 1.25 s, and frame 10 is 1.25 s after that.
  for (int quarter = 1; quarter <= 11; ++quarter) {
    RunFrame(0.25);
    while (gate.Can()) passes.push_back(quarter);
  }
  EXPECT_THAT(passes, ElementsAre(5, 10));

  UpdateTimeChecker late(0.1f, /*applyCurrentTime=*/true);
  EXPECT_FALSE(late.Can());
  late.ForceOn();
  EXPECT_TRUE(late.Can());
  for (int frame = 0; frame < 50; ++frame) {
    // Shuts the gate for the rest of this frame and opens it in the next.
    late.DoNextFrame();
    ASSERT_FALSE(late.Can());
    RunFrame();
    ASSERT_TRUE(late.Can());
  }
}

// Two names share one variable here, so a report of "count" without "hidden" shows that non-public
// fields are skipped. The per-instance "own" is skipped as well.
struct Leaky {
  static void Describe(TypeBuilder<Leaky>& type) {
    type.Field("count", &count)
        .Field("hidden", &count, NonPublic())
        .Field("own", &Leaky::own)
        .Field("object", &object)
        .Field("shared", &shared)
        .Field("text", &text);
  }

  static inline int count = 0;
  static inline platform::Ref<SceneObject> object;
  static inline std::shared_ptr<int> shared;
  static inline std::string text;
  int own = 0;
};

using LeakChecker = tests::EngineTest;

TEST_F(LeakChecker, LogsPlainValuesAndFieldsThatHoldAnotherObject) {
  RegisterTypes<Leaky>();
  Leaky::object = nullptr;
  Leaky::shared = std::make_shared<int>(1);
  const auto checker = NewObject("Checker")->AddComponent<StaticLeakChecker>();
  LoadScene(R"({"objects": []})");

  tests::LogCapture log(SLogType::Debug);
  const auto compare = [&] {
    checker->Compare();
    std::vector<std::string> lines = log.Take();
    std::erase_if(lines,
                  [](auto& line) { return !line.starts_with("Debug|StaticLeakChecker|Leaky."); });
    for (std::string& line : lines) line.erase(0, line.find('.') + 1);
    return lines;
  };
  *Leaky::shared = 2;
  // Changing the number behind the pointer is no difference, since shared still holds the same
  // object. A plain value such as count is listed even when unchanged.
  EXPECT_THAT(compare(), ElementsAre("count"));

  Leaky::object = NewObject("Leaked");
  // Releasing the old object first lets the allocator reuse its address, and the new one must
  // still count as another object.
  Leaky::shared.reset();
  Leaky::shared = std::make_shared<int>(2);
  // Appending, unlike assigning, changes the text even when the test is repeated in one process.
  Leaky::text += "more";
  EXPECT_THAT(compare(), ElementsAre("count", "object", "shared", "text"));
  // Makes the present state the new baseline, so the three changed fields drop out.
  checker->Record();
  EXPECT_THAT(compare(), ElementsAre("count"));
}

}  // namespace
}  // namespace ZAvedureve
