#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include "platform/base/error.h"

namespace platform {

/// Objects keep the order of their keys.
using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

/// A text that is no JSON, or a value of another kind than its reader needs.
struct JsonError : Error {
  using Error::Error;
};

enum class JsonSyntax {
  Strict,
  /// With comments and trailing commas, for files that people edit.
  Relaxed,
};

/// A number with a fraction or an exponent, or too large for 64 bits, gives the double nearest to
/// its text. Raises JsonError, with the line, for bad syntax, invalid UTF-8 or more than 100
/// levels, and for a number beyond the range of a double.
Json ParseJson(std::string_view text, JsonSyntax syntax = JsonSyntax::Strict);

/// Reads the object that `text` holds member by member, and gives each member to `member` as soon
/// as its value is read. A fault raises JsonError as ParseJson does, after the members before it
/// have been given; so does a text that holds no object. A number is read once the text after it
/// shows that it is whole, so a text cut off inside its last number does not give that member.
void ReadMembers(std::string_view text,
                 const std::function<void(std::string_view key, const Json& value)>& member);

/// Without white space.
std::string WriteJson(const Json& value);

/// Each raises JsonError for a value of another kind.
const JsonObject& AsObject(const Json& value);
const JsonArray& AsArray(const Json& value);
std::string_view AsText(const Json& value);
bool AsBool(const Json& value);

[[noreturn]] void ThrowJsonKindError(const Json& value, std::string_view expected);

}  // namespace platform
