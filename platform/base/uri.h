#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An absolute URI. The scheme and host are lower-cased, a default port is dropped, an empty path
/// under a host becomes "/", and characters that may not stand in a path, query or fragment are
/// escaped. Everything else, "//" in a path included, stays as it was written.
class Uri {
 public:
  /// Raises FormatError.
  explicit Uri(std::string_view text);
  static std::optional<Uri> TryParse(std::string_view text);

  const std::string& Scheme() const { return scheme_; }
  const std::string& Host() const { return host_; }
  /// The scheme's default where none is written; 0 when there is no default either.
  int Port() const { return port_; }
  /// The host, and the port unless it is the default.
  std::string Authority() const;
  /// Escaped.
  const std::string& Path() const { return path_; }
  /// With its "?", or empty.
  const std::string& Query() const { return query_; }
  std::string PathAndQuery() const { return path_ + query_; }
  const std::string& ToString() const { return text_; }

  /// Whether scheme, host and port agree.
  bool HasSameOrigin(const Uri& other) const;

  bool operator==(const Uri&) const = default;

 private:
  Uri() = default;

  std::string text_, scheme_, host_, path_, query_;
  int port_ = 0;
};

/// Percent-encodes every byte but letters, digits, "-._~" and those in `keep`.
std::string EscapeData(std::string_view text, std::string_view keep = {});

/// Percent-encodes what may stand nowhere in a URI, and "%"; "&", "=", "/", "?" and their like
/// stay.
std::string EscapeUri(std::string_view text);

/// As EscapeData, with "+" for a blank.
std::string EscapeForm(std::string_view text);

/// Decodes the percent escapes; a malformed one stays as it is.
std::string Unescape(std::string_view text);

}  // namespace platform
