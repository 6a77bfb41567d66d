#include <benchmark/benchmark.h>

#include "platform/device/qr_reader.h"
#include "platform/graphics/texture.h"
#include "tests/fakes/qr_picture.h"

namespace {

using namespace platform;

/// From a camera frame's colours to the text, as the decode thread does it.
void DecodeFrame(benchmark::State& state, int codeSize, bool readable) {
  const std::string link =
      "https://www.tavo.example/download-tavo-connect?access_token=3f9a1c0e7b5d4a268c41e0f7";
  const Ref<Texture2D> frame = MakeAsset<Texture2D>(tests::QrPicture(link, {.width = 720,
                                                                            .height = 1280,
                                                                            .codeSize = codeSize,
                                                                            .degrees = 20,
                                                                            .blurRadius = 2,
                                                                            .noise = 8}));
  LuminanceSource source(frame->Width(), frame->Height());
  const QrReader reader;
  for (auto _ : state) {
    source.Fill(frame->Pixels());
    if ((reader.Decode(source) == link) != readable) return state.SkipWithError("Wrong result");
  }
}

void QrDecode(benchmark::State& state) { DecodeFrame(state, 400, true); }
BENCHMARK(QrDecode)->Unit(benchmark::kMillisecond);

/// While the user still aims, every scale is tried in vain.
void QrMiss(benchmark::State& state) { DecodeFrame(state, 1200, false); }
BENCHMARK(QrMiss)->Unit(benchmark::kMillisecond);

}  // namespace
