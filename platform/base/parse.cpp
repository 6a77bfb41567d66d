#include "platform/base/parse.h"

#include "platform/base/format.h"

namespace platform::detail {

std::string PlainReal(std::string_view text, const Culture& culture) {
  std::string plain;
  bool inWholeDigits = false;
  for (const char letter : text) {
    if (letter == culture.groupSeparator) {
      if (!inWholeDigits) return {};
      continue;
    }
    plain += letter == culture.decimalSeparator ? '.' : letter;
    inWholeDigits = IsDigit(letter) && (inWholeDigits || plain.find_first_of(".eE") == plain.npos);
  }
  return plain;
}

template <>
std::errc ParseInto(std::string_view text, const Culture&, bool& value) {
  value = EqualsIgnoringCase(Trim(text), "true");
  const bool known = value || EqualsIgnoringCase(Trim(text), "false");
  return known ? std::errc() : std::errc::invalid_argument;
}

void ThrowParseError(std::errc error, std::string_view text, const std::type_info& type) {
  if (error == std::errc::result_out_of_range) {
    throw OverflowError(Format("'{0}' is beyond the range of {1}", text, ShortTypeName(type)));
  }
  throw FormatError(Format("'{0}' cannot be read as {1}", text, ShortTypeName(type)));
}

}  // namespace platform::detail
