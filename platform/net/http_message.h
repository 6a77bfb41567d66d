#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct HttpHeader {
  std::string name, value;

  bool Is(std::string_view other) const;
};

/// In the order of the message; a name may occur more than once. Letter case is ignored in names.
class HttpHeaders {
 public:
  std::optional<std::string_view> Find(std::string_view name) const;
  /// Raises ArgumentError for a line break or a zero byte.
  void Add(std::string name, std::string value);
  /// Gives the first header of that name the value, in its place and spelling; else as Add.
  void Set(std::string name, std::string value);
  /// Every header of that name.
  void Remove(std::string_view name);

  auto begin() const { return headers_.begin(); }
  auto end() const { return headers_.end(); }

 private:
  std::vector<HttpHeader> headers_;
};

/// Without a line break or a zero byte, with which a text would leave its line.
bool IsOneLine(std::string_view text);
/// Raises ArgumentError where the text is not one line.
void RequireOneLine(std::string_view text);

enum class HttpMethod { Get, Post };

struct HttpRequest {
  /// Goes out as it is, "//" in its path included.
  std::string url;
  HttpMethod method = HttpMethod::Get;
  HttpHeaders headers;
  std::string body;
};

struct HttpResponse {
  static constexpr int kNoAnswer = 0, kOk = 200;

  int status = kNoAnswer;
  HttpHeaders headers;
  /// The bytes as they came.
  std::string body;
  /// Why there was no answer. It never quotes the request.
  std::string error;
};

/// "OK", "NotFound" and so on, or the number of a status that has no name.
std::string HttpStatusName(int status);

}  // namespace platform
