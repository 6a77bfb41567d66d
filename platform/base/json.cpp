#include "platform/base/json.h"

#include <algorithm>

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value_stack.hpp>

#include "platform/base/format.h"
#include "platform/base/json_number.h"

namespace platform {
namespace {

using boost::json::error_code;

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return text;
}

boost::json::parse_options OptionsFor(JsonSyntax syntax) {
  boost::json::parse_options options;
  options.max_depth = 100;
  options.allow_comments = options.allow_trailing_commas = syntax == JsonSyntax::Relaxed;
  return options;
}

[[noreturn]] void ThrowSyntaxError(std::string_view text, std::size_t consumed, error_code error) {
  const auto line = std::ranges::count(text.substr(0, consumed), '\n') + 1;
  throw JsonError(Format("Bad JSON in line {0}: {1}", line, error.message()));
}

/// What the value and member handlers share: the parser's limits, and the text of a number that
/// the parser hands on in parts. The parser's own reading of fractions and exponents misses the
/// nearest double for long numbers, changes with the text that follows, and turns a number beyond
/// the range of a double into infinity or NaN, which no JSON can hold; so such numbers are read
/// again from their text.
class Handler {
 public:
  static constexpr std::size_t max_object_size = JsonObject::max_size();
  static constexpr std::size_t max_array_size = JsonArray::max_size();
  static constexpr std::size_t max_key_size = boost::json::string::max_size();
  static constexpr std::size_t max_string_size = boost::json::string::max_size();

  bool on_document_end(error_code&) { return true; }
  bool on_comment_part(boost::json::string_view, error_code&) { return true; }
  bool on_comment(boost::json::string_view, error_code&) { return true; }
  bool on_number_part(boost::json::string_view part, error_code&) {
    numberParts_.append(part);
    return true;
  }

 protected:
  /// `last` is the end of the number's text, or all of it.
  double ReadNumber(std::string_view last) {
    numberParts_.append(last);
    const double number = ReadJsonNumber(numberParts_);
    numberParts_.clear();
    return number;
  }

  /// For a whole number, which the parser reads exactly.
  void ForgetNumberParts() { numberParts_.clear(); }

  boost::json::value_stack values_;

 private:
  std::string numberParts_;
};

/// Builds the whole value.
class ValueHandler : public Handler {
 public:
  bool on_document_begin(error_code&) {
    values_.reset();
    return true;
  }
  bool on_object_begin(error_code&) { return true; }
  bool on_object_end(std::size_t size, error_code&) {
    values_.push_object(size);
    return true;
  }
  bool on_array_begin(error_code&) { return true; }
  bool on_array_end(std::size_t size, error_code&) {
    values_.push_array(size);
    return true;
  }
  bool on_key_part(boost::json::string_view part, std::size_t, error_code&) {
    values_.push_chars(part);
    return true;
  }
  bool on_key(boost::json::string_view part, std::size_t, error_code&) {
    values_.push_key(part);
    return true;
  }
  bool on_string_part(boost::json::string_view part, std::size_t, error_code&) {
    values_.push_chars(part);
    return true;
  }
  bool on_string(boost::json::string_view part, std::size_t, error_code&) {
    values_.push_string(part);
    return true;
  }
  bool on_int64(std::int64_t number, boost::json::string_view, error_code&) {
    ForgetNumberParts();
    values_.push_int64(number);
    return true;
  }
  bool on_uint64(std::uint64_t number, boost::json::string_view, error_code&) {
    ForgetNumberParts();
    values_.push_uint64(number);
    return true;
  }
  bool on_double(double, boost::json::string_view text, error_code&) {
    values_.push_double(ReadNumber(text));
    return true;
  }
  bool on_bool(bool flag, error_code&) {
    values_.push_bool(flag);
    return true;
  }
  bool on_null(error_code&) {
    values_.push_null();
    return true;
  }

  Json Release() { return values_.release(); }
};

/// Builds the value of each member of the outermost object apart, and hands it on when complete.
class MemberHandler : public Handler {
 public:
  explicit MemberHandler(const std::function<void(std::string_view, const Json&)>& member)
      : member_(member) {}

  bool on_document_begin(error_code&) { return true; }

  bool on_object_begin(error_code&) {
    Open();
    return true;
  }
  bool on_object_end(std::size_t size, error_code&) {
    if (depth_ > 1) values_.push_object(size);
    Close();
    return true;
  }
  bool on_array_begin(error_code&) {
    if (depth_ == 0) ThrowJsonKindError(Json(boost::json::array_kind), "an object");
    Open();
    return true;
  }
  bool on_array_end(std::size_t size, error_code&) {
    values_.push_array(size);
    Close();
    return true;
  }

  bool on_key_part(boost::json::string_view part, std::size_t size, error_code&) {
    if (depth_ > 1) {
      values_.push_chars(part);
    } else {
      AppendToKey(part, size);
    }
    return true;
  }
  bool on_key(boost::json::string_view part, std::size_t size, error_code&) {
    if (depth_ > 1) {
      values_.push_key(part);
    } else {
      AppendToKey(part, size);
    }
    return true;
  }

  bool on_string_part(boost::json::string_view part, std::size_t size, error_code&) {
    if (part.size() == size) BeginScalar(Json(boost::json::string_kind));
    values_.push_chars(part);
    return true;
  }
  bool on_string(boost::json::string_view part, std::size_t size, error_code&) {
    if (part.size() == size) BeginScalar(Json(boost::json::string_kind));
    values_.push_string(part);
    return EndScalar();
  }
  bool on_int64(std::int64_t number, boost::json::string_view, error_code&) {
    ForgetNumberParts();
    BeginScalar(Json(number));
    values_.push_int64(number);
    return EndScalar();
  }
  bool on_uint64(std::uint64_t number, boost::json::string_view, error_code&) {
    ForgetNumberParts();
    BeginScalar(Json(number));
    values_.push_uint64(number);
    return EndScalar();
  }
  bool on_double(double, boost::json::string_view text, error_code&) {
    const double number = ReadNumber(text);
    BeginScalar(Json(number));
    values_.push_double(number);
    return EndScalar();
  }
  bool on_bool(bool flag, error_code&) {
    BeginScalar(Json(flag));
    values_.push_bool(flag);
    return EndScalar();
  }
  bool on_null(error_code&) {
    BeginScalar(Json(nullptr));
    values_.push_null();
    return EndScalar();
  }

 private:
  void Open() {
    if (depth_ == 1) values_.reset();
    ++depth_;
  }

  void Close() {
    --depth_;
    if (depth_ == 1) Give();
  }

  /// `kind` is a value of the scalar's kind, for the error when it stands alone.
  void BeginScalar(const Json& kind) {
    if (depth_ == 0) ThrowJsonKindError(kind, "an object");
    if (depth_ == 1) values_.reset();
  }

  bool EndScalar() {
    if (depth_ == 1) Give();
    return true;
  }

  /// `size` is that of the key so far.
  void AppendToKey(std::string_view part, std::size_t size) {
    if (part.size() == size) key_.clear();
    key_.append(part);
  }

  void Give() { member_(key_, values_.release()); }

  const std::function<void(std::string_view, const Json&)>& member_;
  std::string key_;
  /// Of the arrays and objects that are open.
  int depth_ = 0;
};

}  // namespace

Json ParseJson(std::string_view text, JsonSyntax syntax) {
  text = WithoutByteOrderMark(text);
  boost::json::basic_parser<ValueHandler> parser(OptionsFor(syntax));
  error_code error;
  const std::size_t consumed = parser.write_some(false, text.data(), text.size(), error);
  if (!error && consumed < text.size()) error = boost::json::error::extra_data;
  if (error) ThrowSyntaxError(text, consumed, error);
  return parser.handler().Release();
}

void ReadMembers(std::string_view text,
                 const std::function<void(std::string_view key, const Json& value)>& member) {
  text = WithoutByteOrderMark(text);
  boost::json::basic_parser<MemberHandler> parser(OptionsFor(JsonSyntax::Strict), member);
  error_code error;
  // As if more text could follow, so that a number at the end of a text cut off inside it is
  // not read as if it were whole.
  const std::size_t consumed = parser.write_some(true, text.data(), text.size(), error);
  if (!error && !parser.done()) error = boost::json::error::incomplete;
  if (!error && consumed < text.size()) error = boost::json::error::extra_data;
  if (error) ThrowSyntaxError(text, consumed, error);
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
