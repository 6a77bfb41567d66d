#include "framework/runtime/web/http_headers.h"

#include <algorithm>

#include "framework/core/prelude.h"
#include "platform/base/format.h"
#include "platform/base/text.h"

namespace ZAvedureve::Web {

std::optional<std::string> HttpHeaders::Get(std::string_view name) const {
  const auto found = Find(name);
  if (found == end()) return std::nullopt;
  return found->second;
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
  const auto found = Find(name);
  if (found == end()) return Add(name, value);
  RequireOneLine(value);
  headers_[found - begin()].second = value;
}

void HttpHeaders::SetIfMissing(std::string_view name, std::string_view value) {
  if (Find(name) == end()) Add(name, value);
}

void HttpHeaders::Add(std::string_view name, std::string_view value) {
  RequireOneLine(name);
  RequireOneLine(value);
  if (std::ranges::find(headers_, name, &value_type::first) != end()) {
    throw FormatError(Format("The header '{0}' occurs twice", name));
  }
  headers_.emplace_back(name, value);
}

void HttpHeaders::Remove(std::string_view name) {
  if (const auto found = Find(name); found != end()) headers_.erase(found);
}

HttpHeaders::const_iterator HttpHeaders::Find(std::string_view name) const {
  return std::ranges::find_if(headers_, [name](const value_type& header) {
    return EqualsIgnoringCase(header.first, name);
  });
}

void RequireOneLine(std::string_view text) {
  if (text.find_first_of("\r\n") != text.npos) {
    throw ArgumentError("A method or header must not hold a line break");
  }
}

}  // namespace ZAvedureve::Web
