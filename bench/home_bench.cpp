#include "allocation_counter.h"
#include "app/home/home_page.h"
#include "app/launch.h"
#include "platform/base/console.h"
#include "platform/base/thread_pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/protected_store.h"
#include "platform/ui/scroll_rect.h"
#include "tests/fakes/fake_service.h"

using platform::Console;
using platform::Engine;
using platform::Error;
using platform::LineKind;
using platform::ManualClock;
using platform::MemoryPreferenceStore;
using platform::MemoryProtectedStore;
using platform::PreferenceStore;
using platform::ProtectedStore;
using platform::Ref;
using platform::Scenes;
using platform::ScopedSubscription;
using platform::ScrollRect;
using platform::ServiceScope;
using platform::ThreadPool;
using platform::Time;

namespace {

using namespace Tavo::Vazodez;

/// The shipped app on its home page, with every thumbnail loaded. Frames go as far as the draw
/// list.
class Home {
 public:
  explicit Home(int recordCount) {
    service.SetRecords(tests::FakeService::SampleRecords(recordCount));
    secrets_.Write("cva.cookie", std::string(tests::FakeService::kCookie) + ",");
    Launch();
    for (int frame = 0; frame < 100; ++frame) {
      RunFrame();
      ThreadPool::Shared().WaitUntilIdle();
    }
    page = Scenes::FindFirst<HomePage>();
    if (std::ssize(page->recordList->views()) != recordCount) throw Error("The page is not filled");

    // From here on it refreshes only when it is told to.
    Time::SetScale(0);
    for (int frame = 0; frame < 10; ++frame) {
      RunFrame();
      ThreadPool::Shared().WaitUntilIdle();
    }
  }

  void RunFrame() {
    clock_.Advance(std::chrono::milliseconds(16));
    engine_.RunFrame();
  }

  tests::FakeService service;
  Ref<HomePage> page;

 private:
  ScopedSubscription quiet_ = Console::OnLine().Subscribe([](LineKind, std::string_view) {});
  MemoryPreferenceStore preferences_;
  MemoryProtectedStore secrets_;
  ServiceScope<PreferenceStore> preferenceScope_{preferences_};
  ServiceScope<ProtectedStore> secretScope_{secrets_};
  ManualClock clock_;
  Engine engine_{AppSettings(TAVO_ASSET_FOLDER), clock_};
};

/// A fast fling from the top to the bottom, which brings a new row in every few frames.
void HomeScrollFrame(benchmark::State& state) {
  Home home(static_cast<int>(state.range()));
  const Ref<ScrollRect> view = home.page->recordList->container->GetComponentInParent<ScrollRect>();
  const std::int64_t steps = state.range() * 3;
  std::int64_t step = 0;
  const bench::AllocationCounter counter(state);
  for (auto _ : state) {
    view->SetVerticalNormalizedPosition(1 - static_cast<float>(++step % steps) /
                                                static_cast<float>(steps));
    home.RunFrame();
  }
}
BENCHMARK(HomeScrollFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

/// The frame that takes in an unchanged list, counted together with the two before it, in which the
/// answer arrives and comes back from the pool thread that reads it.
void HomeRefreshFrame(benchmark::State& state) {
  Home home(static_cast<int>(state.range()));
  home.service.urls.clear();
  for (auto _ : state) {
    home.page->Refresh();
    home.RunFrame();
    state.PauseTiming();
    ThreadPool::Shared().WaitUntilIdle();
    state.ResumeTiming();
    home.RunFrame();
    home.RunFrame();
  }
  if (home.service.Count("/api/Document/List") != state.iterations()) {
    state.SkipWithError("A list was not taken in within three frames");
  }
}
BENCHMARK(HomeRefreshFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
