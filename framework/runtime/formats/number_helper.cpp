/*
 * Picks a unit by size, then the number of decimals by how many of that unit there are.
 */
#include "framework/runtime/formats/number_helper.h"

#include "platform/base/format.h"

namespace ZAvedureve::NumberHelper {

using platform::ToText;

namespace {

float InUnits(std::int64_t size, std::int64_t unit) {
  return static_cast<float>(size) / static_cast<float>(unit);
}

std::string WithThreeDigits(std::int64_t size, std::int64_t unit) {
  // In KB, 1536 bytes give "f2" and 1.50, 20480 give "f1" and 20.0, and 307200 give "f0" and 300.
  return ToText(InUnits(size, unit), size < 10 * unit ? "f2" : size < 100 * unit ? "f1" : "f0");
}

}  // namespace

std::string ToByte(std::int64_t size) {
  if (InUnits(size, KB) < 0.8f) return ToText(size) + " Byte";
  if (size < 500 * KB) return WithThreeDigits(size, KB) + " KB";
  if (size < 500 * MB) return WithThreeDigits(size, MB) + " MB";
  return ToText(InUnits(size, GB), "f2") + " GB";
}

}  // namespace ZAvedureve::NumberHelper
