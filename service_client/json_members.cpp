/*
 * Converts single JSON values for the record readers. Both integer widths share `WholeNumber`, and
 * a number or time is assigned only once converted, so an error leaves the target as it was.
 */
#include "service_client/json_members.h"

#include "platform/base/format.h"
#include "platform/base/parse.h"

namespace CVA::Utils {
namespace {

using namespace platform;

template <Integer T>
T WholeNumber(const Json& json) {
  if (json.is_null()) return 0;
  if (json.is_string()) {
    if (const auto number = TryParse<T>(json.get_string())) return *number;
  }
  boost::json::error_code error;
  // Takes a double without a fraction too: 3.0 gives 3, but 3.5 fails, as does 3000000000 for 32
  // bits. A text that did not parse also fails here.
  const T number = json.to_number<T>(error);
  if (error) ThrowJsonKindError(json, Format("a whole number of {0} bits", 8 * sizeof(T)));
  return number;
}

}  // namespace

void Read(const Json& json, std::string& text) {
  if (json.is_null()) {
    text.clear();
  } else if (json.is_double()) {
    // This case must precede the next, since `is_number` is true of doubles too.
    text = ToText(json.get_double(), {}, Culture::Invariant());
  } else if (json.is_number() || json.is_bool()) {
    text = WriteJson(json);
  } else {
    text = AsText(json);
  }
}

void Read(const Json& json, bool& flag) { flag = !json.is_null() && AsBool(json); }

void Read(const Json& json, std::int32_t& number) { number = WholeNumber<std::int32_t>(json); }

void Read(const Json& json, std::int64_t& number) { number = WholeNumber<std::int64_t>(json); }

void Read(const Json& json, std::optional<std::int64_t>& number) {
  number = json.is_null() ? std::nullopt : std::optional(WholeNumber<std::int64_t>(json));
}

void Read(const Json& json, DateTime& time) {
  // Null becomes the zero date-time, which passes the check below.
  const auto parsed = json.is_null() ? DateTime() : DateTime::TryParse(AsText(json));
  if (!parsed) ThrowJsonKindError(json, "a date-time");
  time = *parsed;
}

}  // namespace CVA::Utils
