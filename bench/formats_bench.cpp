#include <algorithm>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "allocation_counter.h"
#include "framework/runtime/formats/binary_stream_extension.h"
#include "framework/runtime/web/s_web_request.h"
#include "platform/base/format.h"
#include "tests/support/scripted_server.h"

namespace {

using platform::Format;

using namespace ZAvedureve;

void PackedStreamRoundTrip(benchmark::State& state) {
  using namespace BinaryStreamExtension;
  constexpr int kRecords = 1000, kValuesPerRecord = 4;
  std::stringstream stream(std::string(kRecords * 32, '\0'));
  BinaryWriter writer(stream);
  BinaryReader reader(stream);

  const bench::AllocationCounter counter(state);
  for (auto _ : state) {
    stream.seekp(0);
    stream.seekg(0);
    for (std::uint64_t record = 0; record < kRecords; ++record) {
      WritePackedUInt64(writer, record * record);
      WriteV3(writer, {1, 2, 3});
      WriteNormal32(writer, {0.6f, 0, -0.8f});
      WriteEuler24(writer, {10, 20, 30});
      benchmark::DoNotOptimize(ReadPackedUInt64(reader));
      benchmark::DoNotOptimize(ReadVector3(reader));
      benchmark::DoNotOptimize(ReadNormal32(reader));
      benchmark::DoNotOptimize(ReadEuler24(reader));
    }
  }
  state.SetItemsProcessed(state.iterations() * kRecords * kValuesPerRecord);
}
BENCHMARK(PackedStreamRoundTrip);

std::int64_t ResidentKilobytes() {
  std::int64_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * getpagesize() / 1024;
}

/// "growthKB" is how far the process's resident memory rose above its start at any time.
void DownloadToFile(benchmark::State& state) {
  const std::string megabyte(1 << 20, 'x');
  const std::int64_t length = state.range() * std::ssize(megabyte);
  const tests::ScriptedServer server([&](const tests::ScriptedServer::Peer& peer) {
    peer.Send(Format("HTTP/1.1 200 OK\r\nContent-Length: {0}\r\n\r\n", length));
    for (int sent = 0; sent < state.range(); ++sent) peer.Send(megabyte);
  });
  const auto file = std::filesystem::temp_directory_path() / Format("tavo-bench-{0}", getpid());

  const std::int64_t before = ResidentKilobytes();
  std::int64_t peak = before;
  for (auto _ : state) {
    Web::SWebRequest request(server.Url());
    request.SavePath = file;
    request.Download(true);
    while (request.IsProc()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      peak = std::max(peak, ResidentKilobytes());
    }
    if (request.IsError()) state.SkipWithError(request.Error()->c_str());
  }
  std::filesystem::remove(file);
  state.SetBytesProcessed(state.iterations() * length);
  state.counters["growthKB"] = static_cast<double>(peak - before);
}
BENCHMARK(DownloadToFile)->Arg(100)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
