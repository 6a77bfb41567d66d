#include "platform/base/uri.h"

#include <algorithm>
#include <charconv>

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>

#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "platform/base/text.h"

namespace platform {
namespace {

int DefaultPort(std::string_view scheme) {
  return scheme == "https" ? 443 : scheme == "http" ? 80 : 0;
}

/// The byte for which the "%XX" at the front of `text` stands.
std::optional<char> LeadingEscape(std::string_view text) {
  if (text.size() < 3 || text.front() != '%') return std::nullopt;
  unsigned char byte = 0;
  if (std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr != &text[1] + 2) return std::nullopt;
  return static_cast<char>(byte);
}

/// Escapes what people and servers leave unescaped behind the authority, as browsers do.
std::string Tidied(std::string_view text) {
  text = Trim(text);
  const std::size_t firstSlash = text.find_first_of("/?#");
  const bool hasAuthority = firstSlash != text.npos && text.substr(firstSlash).starts_with("//");
  const std::size_t pathStart = hasAuthority ? text.find_first_of("/?#", firstSlash + 2) : 0;

  std::string tidy(text.substr(0, pathStart));
  for (std::size_t at = pathStart; at < text.size(); ++at) {
    tidy +=
        EscapeData(text.substr(at, 1), LeadingEscape(text.substr(at)) ? "%" : ":/?#@!$&'()*+,;=");
  }
  return tidy;
}

/// The library ends the authority early, at letters behind a port's digits or at a second "@",
/// and takes the rest for the path: "host:443.evil" would be "host", and "u@h@evil" would be "h".
/// A raw "@" belongs to no part of an authority but the one that ends the user information.
bool IsWholeAuthority(const boost::urls::url_view& parts, std::string_view text) {
  const std::size_t start = text.find("//") + 2;
  const std::string_view written = text.substr(start, text.find_first_of("/?#", start) - start);
  return written == parts.encoded_authority() && std::ranges::all_of(parts.port(), IsDigit);
}

}  // namespace

Uri::Uri(std::string_view text) {
  auto parsed = TryParse(text);
  if (!parsed) throw FormatError(Format("'{0}' is not an absolute URI", text));
  *this = std::move(*parsed);
}

std::optional<Uri> Uri::TryParse(std::string_view text) {
  const std::string tidy = Tidied(text);
  const auto parts = boost::urls::parse_uri(tidy);
  if (!parts) return std::nullopt;
  if (parts->has_authority() && !IsWholeAuthority(*parts, tidy)) return std::nullopt;

  Uri uri;
  uri.scheme_ = ToLower(std::string(parts->scheme()));
  uri.host_ = ToLower(std::string(parts->encoded_host()));
  const bool hasPort = !parts->port().empty();
  uri.port_ = hasPort ? platform::TryParse<std::uint16_t>(std::string(parts->port())).value_or(0)
                      : DefaultPort(uri.scheme_);
  if (hasPort && uri.port_ == 0) return std::nullopt;
  if (DefaultPort(uri.scheme_) != 0 && uri.host_.empty()) return std::nullopt;
  uri.path_ = std::string(parts->encoded_path());
  if (parts->has_authority() && uri.path_.empty()) uri.path_ = "/";
  if (parts->has_query()) uri.query_ = "?" + std::string(parts->encoded_query());

  uri.text_ = uri.scheme_ + (parts->has_authority() ? "://" : ":");
  if (parts->has_userinfo()) uri.text_ += std::string(parts->encoded_userinfo()) + "@";
  uri.text_ += uri.Authority() + uri.PathAndQuery();
  if (parts->has_fragment()) uri.text_ += "#" + std::string(parts->encoded_fragment());
  return uri;
}

std::string Uri::Authority() const {
  return port_ == DefaultPort(scheme_) ? host_ : host_ + ":" + ToText(port_);
}

bool Uri::HasSameOrigin(const Uri& other) const {
  return scheme_ == other.scheme_ && host_ == other.host_ && port_ == other.port_;
}

std::string EscapeData(std::string_view text, std::string_view keep) {
  std::string escaped;
  for (const char letter : text) {
    const std::string_view one(&letter, 1);
    if (IsLetter(letter) || IsDigit(letter) || Contains("-._~", one) || Contains(keep, one)) {
      escaped += letter;
    } else {
      escaped += "%" + ToText(static_cast<std::uint8_t>(letter), "X2");
    }
  }
  return escaped;
}

std::string EscapeUri(std::string_view text) { return EscapeData(text, ":/?#[]@!$&'()*+,;="); }

std::string EscapeForm(std::string_view text) {
  return ReplaceAll(EscapeData(text, " "), " ", "+");
}

std::string Unescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    const auto byte = LeadingEscape(text);
    plain += byte.value_or(text.front());
    text.remove_prefix(byte ? 3 : 1);
  }
  return plain;
}

}  // namespace platform
