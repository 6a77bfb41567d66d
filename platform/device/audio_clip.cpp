/*
 * Decodes WAV bytes into stereo samples held in memory. Decode checks the file's header, finds the
 * format chunk and validates it, then finds the data chunk and widens mono to stereo. Every number
 * goes through one bounds-checked reader, so a truncated file raises FormatError. The asset loader
 * registered in Describe takes the same path.
 */
#include "platform/device/audio_clip.h"

#include "platform/base/file.h"
#include "platform/base/format.h"

namespace platform {
namespace {

template <Integer T>
T ReadLittleEndian(std::string_view bytes, std::size_t offset) {
  if (offset + sizeof(T) > bytes.size()) throw FormatError("The WAV file is cut short");
  std::uint32_t value = 0;
  // Starts at the highest byte, so the result does not depend on the machine's byte order: 80 BB
  // 00 00 gives 0xBB80, or 48000. The value has 32 bits, so T can have no more.
  for (std::size_t at = sizeof(T); at-- > 0;) {
    value = value << 8 | static_cast<std::uint8_t>(bytes[offset + at]);
  }
  return static_cast<T>(value);
}

std::string_view FindChunk(std::string_view file, std::string_view name) {
  constexpr std::size_t kFileHeaderSize = 12, kChunkHeaderSize = 8;
  for (std::size_t at = kFileHeaderSize; at < file.size();) {
    const std::size_t size = ReadLittleEndian<std::uint32_t>(file, at + 4);
    const std::string_view content = file.substr(at + kChunkHeaderSize, size);
    // substr shortens silently at the end of the file, so the size has to be compared.
    if (content.size() < size) throw FormatError("The WAV file is cut short");
    if (file.substr(at, 4) == name) return content;
    // Chunks start at even offsets: after 5 bytes of content comes a padding byte, and the next
    // chunk is 8 + 5 + 1 = 14 bytes on.
    at += kChunkHeaderSize + size + size % 2;
  }
  throw FormatError(Format("The WAV file has no \"{0}\" chunk", name));
}

Ref<Asset> LoadClip(const std::filesystem::path& file) { return AudioClip::Decode(ReadFile(file)); }

}  // namespace

void AudioClip::Describe(TypeBuilder<AudioClip>& type) {
  type.Base<Asset>().Mark(AssetLoader{LoadClip});
}

Ref<AudioClip> AudioClip::Decode(std::string_view bytes) {
  // The length is tested first, since substr throws when the offset lies beyond the end.
  if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
    throw FormatError("Not a WAV file");
  }
  const std::string_view format = FindChunk(bytes, "fmt ");
  const bool isPcm = ReadLittleEndian<std::uint16_t>(format, 0) == 1;
  const std::size_t channels = ReadLittleEndian<std::uint16_t>(format, 2);
  // Read as signed, so a rate too large for an int turns negative and is refused below.
  const int sampleRate = ReadLittleEndian<std::int32_t>(format, 4);
  const int bits = ReadLittleEndian<std::uint16_t>(format, 14);
  if (!isPcm || bits != 16 || channels < 1 || channels > 2 || sampleRate < 1) {
    throw FormatError("The WAV file is not 16-bit PCM in mono or stereo");
  }

  const std::string_view data = FindChunk(bytes, "data");
  const std::size_t stride = channels * sizeof(std::int16_t);
  std::vector<StereoSample> samples;
  samples.reserve(data.size() / stride);
  // An incomplete sample at the end of the data is dropped.
  for (std::size_t at = 0; at + stride <= data.size(); at += stride) {
    // In mono the stride is 2 and both offsets are the same, so both sides get the one value. In
    // stereo it is 4, and the right side is read at 2.
    samples.push_back({ReadLittleEndian<std::int16_t>(data, at),
                       ReadLittleEndian<std::int16_t>(data, at + stride - sizeof(std::int16_t))});
  }
  return MakeAsset<AudioClip>(std::move(samples), sampleRate);
}

AudioClip::AudioClip(std::vector<StereoSample> samples, int sampleRate)
    : samples_(std::move(samples)), sampleRate_(sampleRate) {
  if (sampleRate < 1) throw ArgumentError("A sample rate must be positive");
}

float AudioClip::Length() const {
  // Divides as double and rounds once: 88200 samples at 44100 a second last 2 s. The rate cannot
  // be 0, as the constructor refuses it.
  return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

}  // namespace platform
