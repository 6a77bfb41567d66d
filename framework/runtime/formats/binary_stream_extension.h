#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/runtime/formats/binary_stream.h"
#include "platform/math/color.h"
#include "platform/math/quaternion.h"
#include "platform/math/rect.h"

/// Values in little-endian layouts, each writer beside its reader.
namespace ZAvedureve::BinaryStreamExtension {

/// One byte; any but 0 reads as true.
void WriteB(BinaryWriter& writer, bool value);
bool ReadB(BinaryReader& reader);

/// The low 8 bits.
void WriteC(BinaryWriter& writer, int value);
std::uint8_t ReadC(BinaryReader& reader);

/// The low 16 bits.
void WriteH(BinaryWriter& writer, int value);
std::int16_t ReadH(BinaryReader& reader);

void WriteD(BinaryWriter& writer, std::int32_t value);
std::int32_t ReadD(BinaryReader& reader);

void WriteL(BinaryWriter& writer, std::int64_t value);
std::int64_t ReadL(BinaryReader& reader);

void WriteF(BinaryWriter& writer, float value);
float ReadF(BinaryReader& reader);

void WriteS(BinaryWriter& writer, std::string_view text);
/// Null is written as the empty text.
void WriteS(BinaryWriter& writer, const char* text);
std::string ReadS(BinaryReader& reader);

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// An enumeration's number as WriteC writes it.
void WriteEC(BinaryWriter& writer, Enumeration auto value) {
  WriteC(writer, static_cast<int>(value));
}
template <Enumeration Enum>
Enum ReadEC(BinaryReader& reader) {
  return static_cast<Enum>(ReadC(reader));
}

/// An enumeration's number as WriteH writes it.
void WriteEH(BinaryWriter& writer, Enumeration auto value) {
  WriteH(writer, static_cast<int>(value));
}
template <Enumeration Enum>
Enum ReadEH(BinaryReader& reader) {
  return static_cast<Enum>(ReadH(reader));
}

/// Alpha reads as 255.
void WriteRGB(BinaryWriter& writer, platform::Color32 color);
platform::Color32 ReadColorRGB(BinaryReader& reader);

void WriteRGBA(BinaryWriter& writer, platform::Color32 color);
platform::Color32 ReadColorRGBA(BinaryReader& reader);

void WriteV2(BinaryWriter& writer, platform::Vector2 vector);
platform::Vector2 ReadVector2(BinaryReader& reader);

void WriteV3(BinaryWriter& writer, platform::Vector3 vector);
platform::Vector3 ReadVector3(BinaryReader& reader);

void WriteEuler(BinaryWriter& writer, platform::Vector3 degrees);
platform::Vector3 ReadEuler(BinaryReader& reader);

void WriteQ(BinaryWriter& writer, platform::Quaternion rotation);
platform::Quaternion ReadQuaternion(BinaryReader& reader);

void WriteRect(BinaryWriter& writer, platform::Rect rect);
platform::Rect ReadRect(BinaryReader& reader);

/// The centre, then the extents.
void WriteBounds(BinaryWriter& writer, const platform::Bounds& bounds);
platform::Bounds ReadBounds(BinaryReader& reader);

/// A signed byte for each component. This and the next two clamp components to -1..1.
void WriteNormal(BinaryWriter& writer, platform::Vector3 normal);
platform::Vector3 ReadNormal(BinaryReader& reader);

/// 16 bits for each component.
void WriteNormal48(BinaryWriter& writer, platform::Vector3 normal);
platform::Vector3 ReadNormal48(BinaryReader& reader);

/// Three sign bits, then 10, 9 and 10 bits of magnitude.
void WriteNormal32(BinaryWriter& writer, platform::Vector3 normal);
platform::Vector3 ReadNormal32(BinaryReader& reader);

/// A byte for each angle. This and the next read angles back as 0 up to 360.
void WriteEuler24(BinaryWriter& writer, platform::Vector3 degrees);
platform::Vector3 ReadEuler24(BinaryReader& reader);

/// 11, 10 and 11 bits.
void WriteEuler32(BinaryWriter& writer, platform::Vector3 degrees);
platform::Vector3 ReadEuler32(BinaryReader& reader);

/// One byte up to 240, two up to 2287, three up to 67823; beyond that a header byte and as many
/// bytes as the value needs.
void WritePackedUInt32(BinaryWriter& writer, std::uint32_t value);
std::uint32_t ReadPackedUInt32(BinaryReader& reader);
int GetSizePackedUInt32(const BinaryWriter& writer, std::uint32_t value);

void WritePackedUInt64(BinaryWriter& writer, std::uint64_t value);
std::uint64_t ReadPackedUInt64(BinaryReader& reader);
int GetSizePackedUInt64(const BinaryWriter& writer, std::uint64_t value);

}  // namespace ZAvedureve::BinaryStreamExtension
