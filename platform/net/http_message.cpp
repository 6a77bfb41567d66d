#include "platform/net/http_message.h"

#include <algorithm>

#include "platform/base/enum_names.h"
#include "platform/base/error.h"
#include "platform/base/text.h"

namespace platform {

bool HttpHeader::Is(std::string_view other) const { return EqualsIgnoringCase(name, other); }

std::optional<std::string_view> HttpHeaders::Find(std::string_view name) const {
  for (const HttpHeader& header : headers_) {
    if (header.Is(name)) return header.value;
  }
  return std::nullopt;
}

void HttpHeaders::Add(std::string name, std::string value) {
  RequireOneLine(name);
  RequireOneLine(value);
  headers_.push_back({std::move(name), std::move(value)});
}

void HttpHeaders::Set(std::string name, std::string value) {
  const auto found = std::ranges::find_if(headers_, [&](auto& header) { return header.Is(name); });
  if (found == headers_.end()) return Add(std::move(name), std::move(value));
  RequireOneLine(value);
  found->value = std::move(value);
}

void HttpHeaders::Remove(std::string_view name) {
  std::erase_if(headers_, [name](const HttpHeader& header) { return header.Is(name); });
}

bool IsOneLine(std::string_view text) {
  constexpr std::string_view kBreaks("\r\n\0", 3);
  return text.find_first_of(kBreaks) == text.npos;
}

void RequireOneLine(std::string_view text) {
  if (!IsOneLine(text)) {
    throw ArgumentError("An HTTP method or header must be one line of text");
  }
}

std::string HttpStatusName(int status) {
  // clang-format off
  static constexpr auto kNames = EnumNames({
      {100, "Continue"}, {101, "SwitchingProtocols"}, {102, "Processing"}, {103, "EarlyHints"},
      {200, "OK"}, {201, "Created"}, {202, "Accepted"}, {203, "NonAuthoritativeInformation"},
      {204, "NoContent"}, {205, "ResetContent"}, {206, "PartialContent"}, {207, "MultiStatus"},
      {208, "AlreadyReported"}, {226, "IMUsed"},
      {300, "MultipleChoices"}, {301, "MovedPermanently"}, {302, "Found"}, {303, "SeeOther"},
      {304, "NotModified"}, {305, "UseProxy"}, {307, "TemporaryRedirect"},
      {308, "PermanentRedirect"},
      {400, "BadRequest"}, {401, "Unauthorized"}, {402, "PaymentRequired"}, {403, "Forbidden"},
      {404, "NotFound"}, {405, "MethodNotAllowed"}, {406, "NotAcceptable"},
      {407, "ProxyAuthenticationRequired"}, {408, "RequestTimeout"}, {409, "Conflict"},
      {410, "Gone"}, {411, "LengthRequired"}, {412, "PreconditionFailed"},
      {413, "RequestEntityTooLarge"}, {414, "RequestUriTooLong"}, {415, "UnsupportedMediaType"},
      {416, "RequestedRangeNotSatisfiable"}, {417, "ExpectationFailed"},
      {421, "MisdirectedRequest"}, {422, "UnprocessableEntity"}, {423, "Locked"},
      {424, "FailedDependency"}, {426, "UpgradeRequired"}, {428, "PreconditionRequired"},
      {429, "TooManyRequests"}, {431, "RequestHeaderFieldsTooLarge"},
      {451, "UnavailableForLegalReasons"},
      {500, "InternalServerError"}, {501, "NotImplemented"}, {502, "BadGateway"},
      {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}, {505, "HttpVersionNotSupported"},
      {506, "VariantAlsoNegotiates"}, {507, "InsufficientStorage"}, {508, "LoopDetected"},
      {510, "NotExtended"}, {511, "NetworkAuthenticationRequired"}});
  // clang-format on
  const auto name = FindEnumName(kNames, status);
  return name ? std::string(*name) : std::to_string(status);
}

}  // namespace platform
