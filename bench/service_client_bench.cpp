#include <thread>

#include <benchmark/benchmark.h>

#include "dev_service/dev_service.h"
#include "platform/base/console.h"
#include "platform/base/frame_queue.h"
#include "platform/net/curl_http_facility.h"
#include "platform/storage/user_stores.h"
#include "service_client/logger.h"
#include "service_client/r_app.h"
#include "service_client/simple_cookie_manager.h"
#include "tests/support/temporary_folder.h"

namespace {

using namespace platform;

/// The CPU column is the frame thread's share, or with "process_time" that of all threads, the
/// service's included.
void ListRecords(benchmark::State& state) {
  const tests::TemporaryFolder folder;
  const int count = static_cast<int>(state.range());
  dev_service::DevService service({.folder = folder.Path(), .recordCount = count});
  const UserStores stores(folder.Path());
  CurlHttpFacility http({service.CertificateFile()});
  const ServiceScope<HttpFacility> httpScope(http);
  const auto frames = FrameQueue::Open(Clock::System());

  const auto app = CVA::RApp::Create(Uri(service.Url()), "bench", "");
  app->Client().Cookie().Store(service.SignIn("하늘"));
  const auto list = [&] {
    const auto listing = app->Documents().GetListAsync("TavoRec", 0, count);
    while (!listing.IsCompleted()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(16));
      frames->RunDue();
    }
    if (!listing.Result().result) state.SkipWithError("The listing failed");
  };
  list();

  for (auto _ : state) list();
  app->Dispose();
  frames->Close();
}
BENCHMARK(ListRecords)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ListRecords)
    ->Arg(1000)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

/// A set-cookie text of `range` kilobytes, stored with the client's debug log off and on. The log
/// masks every value of the text, which should cost about as much again as reading it.
void StoreALongCookieText(benchmark::State& state) {
  const bool debug = state.range(1) != 0;
  std::string text = "a=1";
  while (text.size() < static_cast<std::size_t>(state.range(0)) * 1000) text += "; expires=x";
  const ScopedSubscription quiet = Console::OnLine().Subscribe([](LineKind, std::string_view) {});
  CVA::Utils::Logger::SetEnableDebugLog(debug);
  for (auto _ : state) {
    CVA::Utils::SimpleCookieManager jar;
    jar.Store(text);
    benchmark::DoNotOptimize(jar);
  }
  CVA::Utils::Logger::SetEnableDebugLog(false);
}
BENCHMARK(StoreALongCookieText)
    ->ArgsProduct({{22, 44, 88}, {0, 1}})
    ->ArgNames({"kB", "debug"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
