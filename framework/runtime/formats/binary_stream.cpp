#include "framework/runtime/formats/binary_stream.h"

#include <algorithm>
#include <array>
#include <istream>
#include <limits>
#include <ostream>

namespace ZAvedureve {

using platform::CheckedIndex;
using platform::FormatError;
using platform::IoError;
using platform::OverflowError;

namespace {

using Word = std::array<char, sizeof(std::uint64_t)>;

constexpr std::uint64_t kMoreGroups = 0x80;
constexpr std::uint64_t kLongestText = std::numeric_limits<std::int32_t>::max();

}  // namespace

void BinaryWriter::WriteUnsigned(std::uint64_t value, std::size_t byteCount) {
  Word bytes{};
  for (std::size_t at = 0; at < byteCount; ++at, value >>= 8) {
    bytes.at(at) = static_cast<char>(value);
  }
  WriteBytes({bytes.data(), byteCount});
}

void BinaryWriter::WriteText(std::string_view text) {
  std::string encoded;
  if (encoding_ != TextEncoding::Utf8) text = encoded = EncodeText(text, encoding_);
  if (text.size() > kLongestText) throw OverflowError("The text is too long for a stream");

  std::uint64_t length = text.size();
  for (; length >= kMoreGroups; length >>= 7) WriteUnsigned(length | kMoreGroups, 1);
  WriteUnsigned(length, 1);
  WriteBytes(text);
}

void BinaryWriter::WriteBytes(std::string_view bytes) {
  stream_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!stream_) throw IoError("Cannot write to the stream");
}

std::uint64_t BinaryReader::ReadUnsigned(std::size_t byteCount) {
  Word bytes{};
  ReadBytes(bytes.data(), CheckedIndex(byteCount, bytes.size() + 1));
  std::uint64_t value = 0;
  for (std::size_t at = byteCount; at-- > 0;) value = value << 8 | (bytes[at] & 0xFFU);
  return value;
}

std::string BinaryReader::ReadText() {
  // Piece by piece, so that a corrupt length cannot claim more memory than the stream has bytes.
  constexpr std::size_t kPiece = 65536;
  const std::size_t length = ReadLength();
  std::string bytes;
  while (bytes.size() < length) {
    const std::size_t filled = bytes.size();
    bytes.resize(std::min(length, filled + kPiece));
    ReadBytes(&bytes[filled], bytes.size() - filled);
  }
  return DecodeText(bytes, encoding_);
}

std::size_t BinaryReader::ReadLength() {
  std::uint64_t length = 0;
  for (int shift = 0; shift < 32; shift += 7) {
    const std::uint64_t group = ReadUnsigned(1);
    length |= (group & ~kMoreGroups) << shift;
    if (group < kMoreGroups && length <= kLongestText) return length;
  }
  throw FormatError("The length of a text in the stream is out of range");
}

void BinaryReader::ReadBytes(char* bytes, std::size_t count) {
  if (stream_.read(bytes, static_cast<std::streamsize>(count))) return;
  if (stream_.eof()) throw EndOfStreamError("Cannot read beyond the end of the stream");
  throw IoError("Cannot read from the stream");
}

}  // namespace ZAvedureve
