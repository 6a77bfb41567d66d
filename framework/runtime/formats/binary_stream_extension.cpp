#include "framework/runtime/formats/binary_stream_extension.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "platform/base/numeric.h"

// The readers rely on a braced list being evaluated from left to right.

namespace ZAvedureve::BinaryStreamExtension {

using platform::Bounds;
using platform::Color32;
using platform::Quaternion;
using platform::Rect;
using platform::Truncate;
using platform::Vector2;
using platform::Vector3;

namespace {

/// One component within a 32-bit word.
struct BitField {
  std::uint32_t Pack(float value) const {
    return (static_cast<std::uint32_t>(Truncate(value * stepsPerUnit)) & Mask()) << shift;
  }
  float Unpack(std::uint64_t word) const {
    return static_cast<float>(word >> shift & Mask()) * unitsPerStep;
  }
  std::uint32_t Mask() const { return (1U << width) - 1; }

  int shift, width;
  float stepsPerUnit, unitsPerStep;
};

using Layout = std::array<BitField, 3>;

// Stored data depends on these very factors, not on the quotients that they are near to.
constexpr Layout kNormal32{
    {{3, 10, 1023, 0.0009775171f}, {13, 9, 511, 0.0019569471f}, {22, 10, 1023, 0.0009775171f}}};
constexpr Layout kEuler24{{{0, 8, 0.70833337f, 1.4117647f},
                           {8, 8, 0.70833337f, 1.4117647f},
                           {16, 8, 0.70833337f, 1.4117647f}}};
constexpr Layout kEuler32{{{0, 11, 5.688889f, 0.17578125f},
                           {11, 10, 2.8444445f, 0.3515625f},
                           {21, 11, 5.688889f, 0.17578125f}}};

std::uint32_t Pack(const Layout& layout, Vector3 vector) {
  return layout[0].Pack(vector.x) | layout[1].Pack(vector.y) | layout[2].Pack(vector.z);
}

Vector3 Unpack(const Layout& layout, std::uint64_t word) {
  return {layout[0].Unpack(word), layout[1].Unpack(word), layout[2].Unpack(word)};
}

float ClampToUnit(float component) { return std::clamp(component, -1.0f, 1.0f); }

float WithinOneTurn(float degrees) {
  const float remainder = std::fmod(degrees + 3600, 360.0f);
  return remainder < 0 ? remainder + 360 : remainder;
}

template <class Stored>
void WriteSignedNormal(BinaryWriter& writer, Vector3 normal) {
  for (const float component : {normal.x, normal.y, normal.z}) {
    const int steps = Truncate(ClampToUnit(component) * std::numeric_limits<Stored>::max());
    writer.WriteUnsigned(steps, sizeof(Stored));
  }
}

template <class Stored>
Vector3 ReadSignedNormal(BinaryReader& reader, float unitsPerStep) {
  const auto next = [&] {
    return static_cast<Stored>(reader.ReadUnsigned(sizeof(Stored))) * unitsPerStep;
  };
  return {next(), next(), next()};
}

void WriteFloats(BinaryWriter& writer, std::initializer_list<float> values) {
  for (const float value : values) WriteF(writer, value);
}

constexpr std::uint64_t kOneByteMost = 240, kTwoByteMost = 2287, kThreeByteMost = 67823;
constexpr std::uint64_t kTwoByteHeader = 241, kThreeByteHeader = 249;
/// The header of a longer form is this plus the count of the bytes that follow.
constexpr std::uint64_t kLongHeaderBase = 247;

std::uint64_t ReadPacked(BinaryReader& reader, std::uint64_t mostBytes) {
  const std::uint64_t header = reader.ReadUnsigned(1);
  if (header <= kOneByteMost) return header;
  if (header < kThreeByteHeader) {
    return kOneByteMost + ((header - kTwoByteHeader) << 8) + reader.ReadUnsigned(1);
  }
  if (header == kThreeByteHeader) {
    const std::uint64_t high = reader.ReadUnsigned(1);
    return kTwoByteMost + 1 + (high << 8) + reader.ReadUnsigned(1);
  }
  return reader.ReadUnsigned(std::min(header - kLongHeaderBase, mostBytes));
}

}  // namespace

void WriteB(BinaryWriter& writer, bool value) { writer.WriteUnsigned(value, 1); }
bool ReadB(BinaryReader& reader) { return reader.ReadUnsigned(1) != 0; }

void WriteC(BinaryWriter& writer, int value) { writer.WriteUnsigned(value, 1); }
std::uint8_t ReadC(BinaryReader& reader) {
  return static_cast<std::uint8_t>(reader.ReadUnsigned(1));
}

void WriteH(BinaryWriter& writer, int value) { writer.WriteUnsigned(value, 2); }
std::int16_t ReadH(BinaryReader& reader) {
  return static_cast<std::int16_t>(reader.ReadUnsigned(2));
}

void WriteD(BinaryWriter& writer, std::int32_t value) { writer.WriteUnsigned(value, 4); }
std::int32_t ReadD(BinaryReader& reader) {
  return static_cast<std::int32_t>(reader.ReadUnsigned(4));
}

void WriteL(BinaryWriter& writer, std::int64_t value) { writer.WriteUnsigned(value, 8); }
std::int64_t ReadL(BinaryReader& reader) {
  return static_cast<std::int64_t>(reader.ReadUnsigned(8));
}

void WriteF(BinaryWriter& writer, float value) {
  WriteD(writer, std::bit_cast<std::int32_t>(value));
}
float ReadF(BinaryReader& reader) { return std::bit_cast<float>(ReadD(reader)); }

void WriteS(BinaryWriter& writer, std::string_view text) { writer.WriteText(text); }
void WriteS(BinaryWriter& writer, const char* text) { writer.WriteText(text ? text : ""); }
std::string ReadS(BinaryReader& reader) { return reader.ReadText(); }

void WriteRGB(BinaryWriter& writer, Color32 color) {
  for (const std::uint8_t channel : {color.r, color.g, color.b}) WriteC(writer, channel);
}
Color32 ReadColorRGB(BinaryReader& reader) {
  return {ReadC(reader), ReadC(reader), ReadC(reader), 255};
}

void WriteRGBA(BinaryWriter& writer, Color32 color) {
  WriteRGB(writer, color);
  WriteC(writer, color.a);
}
Color32 ReadColorRGBA(BinaryReader& reader) {
  return {ReadC(reader), ReadC(reader), ReadC(reader), ReadC(reader)};
}

void WriteV2(BinaryWriter& writer, Vector2 vector) { WriteFloats(writer, {vector.x, vector.y}); }
Vector2 ReadVector2(BinaryReader& reader) { return {ReadF(reader), ReadF(reader)}; }

void WriteV3(BinaryWriter& writer, Vector3 vector) {
  WriteFloats(writer, {vector.x, vector.y, vector.z});
}
Vector3 ReadVector3(BinaryReader& reader) { return {ReadF(reader), ReadF(reader), ReadF(reader)}; }

void WriteEuler(BinaryWriter& writer, Vector3 degrees) { WriteV3(writer, degrees); }
Vector3 ReadEuler(BinaryReader& reader) { return ReadVector3(reader); }

void WriteQ(BinaryWriter& writer, Quaternion rotation) {
  WriteFloats(writer, {rotation.x, rotation.y, rotation.z, rotation.w});
}
Quaternion ReadQuaternion(BinaryReader& reader) {
  return {ReadF(reader), ReadF(reader), ReadF(reader), ReadF(reader)};
}

void WriteRect(BinaryWriter& writer, Rect rect) {
  WriteFloats(writer, {rect.x, rect.y, rect.width, rect.height});
}
Rect ReadRect(BinaryReader& reader) {
  return {ReadF(reader), ReadF(reader), ReadF(reader), ReadF(reader)};
}

void WriteBounds(BinaryWriter& writer, const Bounds& bounds) {
  WriteV3(writer, bounds.center);
  WriteV3(writer, bounds.extents);
}
Bounds ReadBounds(BinaryReader& reader) { return {ReadVector3(reader), ReadVector3(reader)}; }

void WriteNormal(BinaryWriter& writer, Vector3 normal) {
  WriteSignedNormal<std::int8_t>(writer, normal);
}
Vector3 ReadNormal(BinaryReader& reader) {
  return ReadSignedNormal<std::int8_t>(reader, 0.007874016f);
}

void WriteNormal48(BinaryWriter& writer, Vector3 normal) {
  WriteSignedNormal<std::int16_t>(writer, normal);
}
Vector3 ReadNormal48(BinaryReader& reader) {
  return ReadSignedNormal<std::int16_t>(reader, 3.0518509e-05f);
}

void WriteNormal32(BinaryWriter& writer, Vector3 normal) {
  const auto magnitude = [](float component) { return std::abs(ClampToUnit(component)); };
  const std::uint32_t signs = (normal.x < 0) | (normal.y < 0) << 1 | (normal.z < 0) << 2;
  writer.WriteUnsigned(signs | Pack(kNormal32, Map(magnitude, normal)), 4);
}
Vector3 ReadNormal32(BinaryReader& reader) {
  const std::uint64_t word = reader.ReadUnsigned(4);
  Vector3 normal = Unpack(kNormal32, word);
  for (int axis = 0; axis < Vector3::kSize; ++axis) {
    if (word >> axis & 1) normal[axis] = -normal[axis];
  }
  return normal;
}

void WriteEuler24(BinaryWriter& writer, Vector3 degrees) {
  writer.WriteUnsigned(Pack(kEuler24, Map(WithinOneTurn, degrees)), 3);
}
Vector3 ReadEuler24(BinaryReader& reader) { return Unpack(kEuler24, reader.ReadUnsigned(3)); }

void WriteEuler32(BinaryWriter& writer, Vector3 degrees) {
  writer.WriteUnsigned(Pack(kEuler32, Map(WithinOneTurn, degrees)), 4);
}
Vector3 ReadEuler32(BinaryReader& reader) { return Unpack(kEuler32, reader.ReadUnsigned(4)); }

void WritePackedUInt32(BinaryWriter& writer, std::uint32_t value) {
  WritePackedUInt64(writer, value);
}
std::uint32_t ReadPackedUInt32(BinaryReader& reader) {
  return static_cast<std::uint32_t>(ReadPacked(reader, sizeof(std::uint32_t)));
}
int GetSizePackedUInt32(const BinaryWriter& writer, std::uint32_t value) {
  return GetSizePackedUInt64(writer, value);
}

void WritePackedUInt64(BinaryWriter& writer, std::uint64_t value) {
  if (value <= kOneByteMost) {
    writer.WriteUnsigned(value, 1);
  } else if (value <= kTwoByteMost) {
    const std::uint64_t excess = value - kOneByteMost;
    writer.WriteUnsigned(kTwoByteHeader + (excess >> 8), 1);
    writer.WriteUnsigned(excess, 1);
  } else if (value <= kThreeByteMost) {
    const std::uint64_t excess = value - (kTwoByteMost + 1);
    writer.WriteUnsigned(kThreeByteHeader, 1);
    writer.WriteUnsigned(excess >> 8, 1);
    writer.WriteUnsigned(excess, 1);
  } else {
    const int byteCount = GetSizePackedUInt64(writer, value) - 1;
    writer.WriteUnsigned(kLongHeaderBase + byteCount, 1);
    writer.WriteUnsigned(value, byteCount);
  }
}
std::uint64_t ReadPackedUInt64(BinaryReader& reader) {
  return ReadPacked(reader, sizeof(std::uint64_t));
}
int GetSizePackedUInt64(const BinaryWriter&, std::uint64_t value) {
  if (value <= kOneByteMost) return 1;
  if (value <= kTwoByteMost) return 2;
  if (value <= kThreeByteMost) return 3;
  return 1 + (static_cast<int>(std::bit_width(value)) + 7) / 8;
}

}  // namespace ZAvedureve::BinaryStreamExtension
