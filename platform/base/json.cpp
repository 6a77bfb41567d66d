#include "platform/base/json.h"

#include <algorithm>

#include <boost/json/serialize.hpp>
#include <boost/json/stream_parser.hpp>

#include "platform/base/format.h"

namespace platform {

Json ParseJson(std::string_view text, JsonSyntax syntax) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());

  boost::json::parse_options options;
  options.max_depth = 100;
  options.allow_comments = options.allow_trailing_commas = syntax == JsonSyntax::Relaxed;
  boost::json::stream_parser parser({}, options);
  boost::json::error_code error;
  const std::size_t consumed = parser.write(text.data(), text.size(), error);
  if (!error) parser.finish(error);
  if (error) {
    const auto line = std::ranges::count(text.substr(0, consumed), '\n') + 1;
    throw JsonError(Format("Bad JSON in line {0}: {1}", line, error.message()));
  }
  return parser.release();
}

std::string WriteJson(const Json& value) { return boost::json::serialize(value); }

const JsonObject& AsObject(const Json& value) {
  if (!value.is_object()) ThrowJsonKindError(value, "an object");
  return value.get_object();
}

const JsonArray& AsArray(const Json& value) {
  if (!value.is_array()) ThrowJsonKindError(value, "an array");
  return value.get_array();
}

std::string_view AsText(const Json& value) {
  if (!value.is_string()) ThrowJsonKindError(value, "a text");
  return value.get_string();
}

bool AsBool(const Json& value) {
  if (!value.is_bool()) ThrowJsonKindError(value, "true or false");
  return value.get_bool();
}

void ThrowJsonKindError(const Json& value, std::string_view expected) {
  throw JsonError(Format("Expected {0} but found {1}", expected,
                         std::string(boost::json::to_string(value.kind()))));
}

}  // namespace platform
