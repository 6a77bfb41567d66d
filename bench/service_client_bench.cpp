#include <thread>

#include <benchmark/benchmark.h>

#include "dev_service/dev_service.h"
#include "platform/base/frame_queue.h"
#include "platform/net/curl_http_facility.h"
#include "platform/storage/user_stores.h"
#include "service_client/r_app.h"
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

}  // namespace
