#pragma once

#include <string>
#include <utility>

#include "framework/core/prelude.h"
#include "platform/base/format.h"
#include "platform/math/quaternion.h"

/// The builder is a std::string.
namespace ZAvedureve::StringBuilderExtension {

/// The value's text, after the delimiter unless the builder is empty.
void Append(std::string& builder, const auto& value, char delimiter) {
  const std::string text = ToText(value);
  if (!builder.empty()) builder += delimiter;
  builder += text;
}

void AppendTab(std::string& builder, const auto& value) { Append(builder, value, '\t'); }
inline void AppendTab(std::string& builder) { AppendTab(builder, ""); }

/// The components, with commas between them and nothing else.
template <FloatTuple Vector>
std::string& AppendV(std::string& builder, Vector vector) {
  for (int axis = 0; axis < Vector::kSize; ++axis) {
    builder.append(axis == 0 ? "" : ",").append(ToText(vector[axis]));
  }
  return builder;
}

inline std::string& AppendV(std::string& builder, Quaternion rotation) {
  return AppendV(builder, Vector4{rotation.x, rotation.y, rotation.z, rotation.w});
}

inline std::string ToStringAndClear(std::string& builder) { return std::exchange(builder, {}); }

}  // namespace ZAvedureve::StringBuilderExtension
