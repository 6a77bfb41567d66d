/*
 * Checks the stored bytes of numbers, vectors, colours and texts, then checks that the matching
 * reader gives each value back. The writer and the reader share one string stream, so a test's
 * reads take what it has just written. Typically a test writes, compares the unread bytes as hex
 * text and reads in the same order, which leaves the stream drained for the next case. Streams
 * that end early or claim an impossible length are loaded as raw bytes and must raise.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "framework/runtime/formats/binary_stream_extension.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "tests/support/near.h"

namespace ZAvedureve::BinaryStreamExtension {

using platform::Bounds;
using platform::Color32;
using platform::Format;
using platform::FormatError;
using platform::IoError;
using platform::Quaternion;
using platform::Rect;
using platform::Trim;
using platform::Vector2;
using platform::Vector3;

namespace {

using namespace std::string_literals;
using tests::Near;

class BinaryStream : public testing::Test {
 protected:
  /// What has been written and not yet read.
  std::string Hex() {
    std::string hex;
    // tellg() reports the read position without moving it, so the bytes shown here are still there
    // for the read that follows.
    for (const std::uint8_t byte : stream.view().substr(stream.tellg())) {
      hex += Format("{0:X2} ", byte);
    }
    return std::string(Trim(hex));
  }

  // Replaces the content, the position and the error flags, while the writer and reader go on
  // referring to the same stream object. Fresh bytes can therefore be loaded after a read that
  // failed.
  void Load(const std::string& bytes) { stream = std::stringstream(bytes); }

  std::stringstream stream;
  BinaryWriter writer{stream};
  BinaryReader reader{stream};
};

TEST_F(BinaryStream, PackedIntegersChangeFormAtEachBoundary) {
  // Up to 240 the first byte is the value. 241 to 248 add one byte: 2287 - 240 = 0x7FF gives 241 +
  // 7 = F8, then FF. 249 is followed by value - 2288 in two bytes, high byte first. From 250 on,
  // the first byte tells how many bytes of the plain value follow, low byte first: 67824 =
  // 0x0108F0 gives FA F0 08 01.
  const std::pair<std::uint64_t, std::string> cases[] = {
      {0, "00"},
      {240, "F0"},
      {241, "F1 01"},
      {2287, "F8 FF"},
      {2288, "F9 00 00"},
      {2288 + 0x0102, "F9 01 02"},
      {67823, "F9 FF FF"},
      {67824, "FA F0 08 01"},
      {0xFFFFFF, "FA FF FF FF"},
      {0x1000000, "FB 00 00 00 01"},
      {0xFFFFFFFF, "FB FF FF FF FF"},
      {1ULL << 32, "FC 00 00 00 00 01"},
      {1ULL << 40, "FD 00 00 00 00 00 01"},
      {(1ULL << 56) - 1, "FE FF FF FF FF FF FF FF"},
      {~0ULL, "FF FF FF FF FF FF FF FF FF"}};
  for (const auto& [value, hex] : cases) {
    WritePackedUInt64(writer, value);
    EXPECT_EQ(Hex(), hex);
    // n bytes print as 3n - 1 characters, so "F1 01" with its 5 gives 5 / 3 + 1 = 2.
    EXPECT_EQ(GetSizePackedUInt64(writer, value), std::ssize(hex) / 3 + 1);
    EXPECT_EQ(ReadPackedUInt64(reader), value);
    if (value >> 32 != 0) continue;
    WritePackedUInt32(writer, value);
    EXPECT_EQ(Hex(), hex);
    EXPECT_EQ(GetSizePackedUInt32(writer, value), std::ssize(hex) / 3 + 1);
    EXPECT_EQ(ReadPackedUInt32(reader), value);
  }

  // FE announces seven bytes, yet the 32-bit reader takes four of them and leaves the fifth in the
  // stream.
  Load("\xFE\x01\x02\x03\x04\x05");
  EXPECT_EQ(ReadPackedUInt32(reader), 0x04030201U);
  EXPECT_EQ(Hex(), "05");
}

TEST_F(BinaryStream, PrimitivesAreLittleEndian) {
  enum class Kind { Small = 200, Negative = -2 };
  WriteB(writer, true);
  // High bits that do not fit are dropped: 0x1FF leaves FF, read back as an unsigned 255, and
  // 0x1FFFE leaves FFFE, read back as a signed -2.
  WriteC(writer, 0x1FF);
  WriteH(writer, 0x1FFFE);
  WriteD(writer, 0x01020304);
  WriteL(writer, -2);
  WriteF(writer, 1);
  WriteEC(writer, Kind::Small);
  WriteEH(writer, Kind::Negative);
  WriteRGB(writer, {1, 2, 3, 4});
  WriteRGBA(writer, {1, 2, 3, 4});
  EXPECT_EQ(Hex(),
            "01 FF FE FF 04 03 02 01 FE FF FF FF FF FF FF FF 00 00 80 3F C8 FE FF "
            "01 02 03 01 02 03 04");

  EXPECT_TRUE(ReadB(reader));
  EXPECT_EQ(ReadC(reader), 255);
  EXPECT_EQ(ReadH(reader), -2);
  EXPECT_EQ(ReadD(reader), 0x01020304);
  EXPECT_EQ(ReadL(reader), -2);
  EXPECT_EQ(ReadF(reader), 1);
  EXPECT_EQ(ReadEC<Kind>(reader), Kind::Small);
  EXPECT_EQ(ReadEH<Kind>(reader), Kind::Negative);
  EXPECT_EQ(ReadColorRGB(reader), (Color32{1, 2, 3, 255}));
  EXPECT_EQ(ReadColorRGBA(reader), (Color32{1, 2, 3, 4}));
}

TEST_F(BinaryStream, GeometryIsItsFloatsInOrder) {
  WriteV2(writer, {1, 2});
  WriteV3(writer, {3, 4, 5});
  WriteEuler(writer, {6, 7, 8});
  WriteQ(writer, {9, 10, 11, 12});
  WriteRect(writer, {13, 14, 15, 16});
  // A box is stored as its centre and half its size, so {40, 42, 44} becomes 20, 21, 22 and
  // completes the run from 1 to 22.
  WriteBounds(writer, Bounds::FromSize({17, 18, 19}, {40, 42, 44}));
  for (int expected = 1; expected <= 22; ++expected) EXPECT_EQ(ReadF(reader), expected);

  stream.seekg(0);
  EXPECT_EQ(ReadVector2(reader), (Vector2{1, 2}));
  EXPECT_EQ(ReadVector3(reader), (Vector3{3, 4, 5}));
  EXPECT_EQ(ReadEuler(reader), (Vector3{6, 7, 8}));
  EXPECT_EQ(ReadQuaternion(reader), (Quaternion{9, 10, 11, 12}));
  EXPECT_EQ(ReadRect(reader), (Rect{13, 14, 15, 16}));
  EXPECT_EQ(ReadBounds(reader), (Bounds{{17, 18, 19}, {20, 21, 22}}));
}

TEST_F(BinaryStream, CompactVectors) {
  // Values are clamped or wrapped, then cut down, not rounded. WriteNormal: 0.5 * 127 = 63.5 is
  // stored as 3F and read as 63 / 127. WriteNormal32 keeps three sign bits lowest, then 10, 9 and
  // 10 bits of size; NaN becomes 0. WriteEuler24: -10 wraps to 350, and 350 / 360 * 255 gives F7.
  // WriteEuler32 uses 11, 10 and 11 bits, so 90 is 512 of 2048 and 180 is 512 of 1024.
  const struct {
    void (*write)(BinaryWriter&, Vector3);
    Vector3 (*read)(BinaryReader&);
    Vector3 written;
    const char* hex;
    Vector3 readBack;
  } cases[] = {
      {WriteNormal, ReadNormal, {0.5f, -2, 1}, "3F 81 7F", {0.49606f, -1, 1}},
      {WriteNormal48, ReadNormal48, {0.5f, -1, 2}, "FF 3F 01 80 FF 7F", {0.49998f, -1, 1}},
      {WriteNormal32, ReadNormal32, {0, -0.0f, -1}, "04 00 C0 FF", {0, 0, -1}},
      {WriteNormal32, ReadNormal32, {0.5f, -0.5f, 0}, "FA EF 1F 00", {0.49951f, -0.49902f, 0}},
      {WriteNormal32, ReadNormal32, {-3, 3, NAN}, "F9 FF 3F 00", {-1, 1, 0}},
      {WriteEuler24, ReadEuler24, {90, -10, 360}, "3F F7 00", {88.941177f, 348.70587f, 0}},
      {WriteEuler32, ReadEuler32, {90, 180, 270}, "00 02 10 C0", {90, 180, 270}},
      {WriteEuler32, ReadEuler32, {-3870, -180, 630}, "00 02 10 C0", {90, 180, 270}}};
  for (const auto& [write, read, written, hex, readBack] : cases) {
    write(writer, written);
    EXPECT_EQ(Hex(), hex);
    EXPECT_TRUE(Near(read(reader), readBack, 1e-4f));
  }
}

TEST_F(BinaryStream, TextsHaveTheirByteCountInFront) {
  WriteS(writer, nullptr);
  WriteS(writer, "가");
  EXPECT_EQ(Hex(), "00 03 EA B0 80");
  EXPECT_EQ(ReadS(reader), "");
  EXPECT_EQ(ReadS(reader), "가");

  // The count is split into groups of seven bits, lowest first, with the top bit set while more
  // follow: 70000 = 112 + 34 * 128 + 4 * 16384 gives F0 A2 04.
  const std::string longText(70'000, 'a');
  WriteS(writer, longText);
  EXPECT_EQ(Hex().substr(0, 11), "F0 A2 04 61");
  EXPECT_EQ(ReadS(reader), longText);

  // The count is in encoded bytes, not characters: two for the first character and four for the
  // surrogate pair make 06.
  BinaryWriter wideWriter(stream, TextEncoding::Utf16BigEndian);
  BinaryReader wideReader(stream, TextEncoding::Utf16BigEndian);
  WriteS(wideWriter, "가😀");
  EXPECT_EQ(Hex(), "06 AC 00 D8 3D DE 00");
  EXPECT_EQ(ReadS(wideReader), "가😀");
}

TEST_F(BinaryStream, BadStreamsRaise) {
  Load("\x01\x02\x03");
  EXPECT_THROW(ReadD(reader), EndOfStreamError);
  Load("\xF9\x01");
  EXPECT_THROW(ReadPackedUInt32(reader), EndOfStreamError);
  // The count is 2^31 - 1, far more than the stream holds, and must end as a short stream. With 0F
  // as its last byte it sets all 32 bits, which reads as -1.
  Load("\xFF\xFF\xFF\xFF\x07two gigabytes");
  EXPECT_THROW(ReadS(reader), EndOfStreamError);
  Load("\xFF\xFF\xFF\xFF\x0Fnegative");
  EXPECT_THROW(ReadS(reader), FormatError);
  // The fifth byte still says that more follow, which a 32-bit count cannot need. The s suffix
  // keeps the closing zero byte, at which a plain literal would be cut off.
  Load("\x80\x80\x80\x80\x80\x00"s);
  EXPECT_THROW(ReadS(reader), FormatError);

  stream.setstate(std::ios::badbit);
  EXPECT_THROW(WriteB(writer, true), IoError);
}

}  // namespace
}  // namespace ZAvedureve::BinaryStreamExtension
