#include "platform/base/json_number.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "platform/base/format.h"
#include "platform/base/json.h"

namespace platform {
namespace {

/// Whether a number that lies outside the range of a double is too close to zero for one, rather
/// than too large: whether its first significant digit, once the exponent is applied, stands after
/// the point.
bool IsBelowRange(std::string_view number) {
  const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
  std::int64_t exponent = 0;
  if (exponentAt < number.size()) {
    std::string_view digits = number.substr(exponentAt + 1);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    // An exponent too long to read outweighs any number of digits before it.
    constexpr std::int64_t kFar = std::int64_t{1} << 62;
    if (read.ec != std::errc()) exponent = digits.starts_with('-') ? -kFar : kFar;
  }
  const std::string_view mantissa = number.substr(0, exponentAt);
  const auto point = static_cast<std::int64_t>(std::min(mantissa.find('.'), mantissa.size()));
  const auto first = static_cast<std::int64_t>(mantissa.find_first_of("123456789"));
  // The first significant digit stands for ten to the power of `place`.
  std::int64_t place = point - first;
  if (first < point) --place;
  return place + exponent < 0;
}

/// A number's text for an error, cut short: a number may run to any length.
std::string Shown(std::string_view number) {
  constexpr std::size_t kShown = 32;
  std::string shown(number.substr(0, kShown));
  if (number.size() > kShown) shown += "...";
  return shown;
}

}  // namespace

double ReadJsonNumber(std::string_view number) {
  double value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (IsBelowRange(number)) return number.starts_with('-') ? -0.0 : 0.0;
    throw JsonError(
        Format("Bad JSON: the number {0} is beyond the range of a double", Shown(number)));
  }
  if (error != std::errc() || end != number.data() + number.size()) {
    throw JsonError(Format("Bad JSON: {0} is no number", Shown(number)));
  }
  return value;
}

}  // namespace platform
