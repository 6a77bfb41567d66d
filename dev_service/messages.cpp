#include "dev_service/messages.h"

#include "platform/base/text.h"

namespace dev_service {

std::string Request::Header(const std::string& name) const {
  return headers.contains(name) ? headers.at(name) : "";
}

std::string Request::Field(const std::string& name) const {
  return fields.contains(name) ? fields.at(name) : "";
}

std::string Request::Cookie(std::string_view name) const {
  const std::string cookies = Header("cookie"), prefix = std::string(name) + '=';
  for (std::string_view pair : platform::Split(cookies, ';')) {
    pair = platform::Trim(pair);
    if (pair.starts_with(prefix)) return std::string(pair.substr(prefix.size()));
  }
  return {};
}

}  // namespace dev_service
