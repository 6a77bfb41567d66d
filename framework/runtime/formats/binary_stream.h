#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "framework/runtime/formats/text_encoding.h"
#include "platform/base/error.h"

namespace ZAvedureve {

struct EndOfStreamError : platform::IoError {
  using platform::IoError::IoError;
};

/// Writes to a stream, which must outlive it, and raises IoError when that takes no more.
class BinaryWriter {
 public:
  explicit BinaryWriter(std::ostream& stream, TextEncoding encoding = TextEncoding::Utf8)
      : stream_(stream), encoding_(encoding) {}

  /// The low `byteCount` bytes, at most eight, least significant first.
  void WriteUnsigned(std::uint64_t value, std::size_t byteCount);
  /// The count of the encoded bytes in groups of seven bits, low group first, and then the bytes.
  void WriteText(std::string_view text);

 private:
  void WriteBytes(std::string_view bytes);

  std::ostream& stream_;
  TextEncoding encoding_;
};

/// Reads what a BinaryWriter wrote, and raises EndOfStreamError past the end.
class BinaryReader {
 public:
  explicit BinaryReader(std::istream& stream, TextEncoding encoding = TextEncoding::Utf8)
      : stream_(stream), encoding_(encoding) {}

  std::uint64_t ReadUnsigned(std::size_t byteCount);
  /// Raises FormatError for a length that does not fit in 31 bits.
  std::string ReadText();

 private:
  std::size_t ReadLength();
  void ReadBytes(char* bytes, std::size_t count);

  std::istream& stream_;
  TextEncoding encoding_;
};

}  // namespace ZAvedureve
