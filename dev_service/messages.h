#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace dev_service {

struct Request {
  std::string method;
  /// The path and query as they were sent.
  std::string target;
  /// Unescaped, with one "/" in front however many were sent.
  std::string path;
  /// By lower-case name.
  std::map<std::string, std::string> headers;
  /// Of the query and of a form body.
  std::map<std::string, std::string> fields;
  std::string body;
  /// Tells connections apart.
  int clientPort = 0;

  /// Each is empty where there is none.
  std::string Header(const std::string& name) const;
  std::string Field(const std::string& name) const;
  std::string Cookie(std::string_view name) const;
};

struct Response {
  int status = 200;
  std::string body;
  std::string contentType = "application/json; charset=utf-8";
  /// A "Date" is added unless there is one.
  std::vector<std::pair<std::string, std::string>> headers;
};

}  // namespace dev_service
