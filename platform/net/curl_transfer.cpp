#include "platform/net/curl_transfer.h"

#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/base/uri.h"

namespace platform {
namespace {

constexpr int kMostRedirects = 10;
constexpr int kTemporaryRedirect = 307, kPermanentRedirect = 308;

/// Hands the library's bytes to a member. Counting other than all of them aborts the transfer.
template <auto take>
std::size_t Receive(char* bytes, std::size_t, std::size_t size, void* transfer) noexcept {
  try {
    return (static_cast<CurlTransfer*>(transfer)->*take)({bytes, size}) ? size : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

HttpResponse NoAnswer(std::string reason) { return {.error = std::move(reason)}; }

bool HaveSameOrigin(std::string_view first, std::string_view second) {
  const auto one = Uri::TryParse(first), other = Uri::TryParse(second);
  return one && other && one->HasSameOrigin(*other);
}

bool IsLoopback(std::string_view url) {
  const auto uri = Uri::TryParse(url);
  return uri && (uri->Host() == "localhost" || uri->Host() == "127.0.0.1");
}

}  // namespace

CurlTransfer::CurlTransfer(HttpRequest request, const HttpSettings& settings)
    : settings_(settings), request_(std::move(request)) {
  CURL* handle = Handle();
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  // Else giving up on a name look-up waits for its end, and holds up every other transfer.
  curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, long{settings.connectLimit.count()});
  if (!settings.certificateFile.empty()) {
    curl_easy_setopt(handle, CURLOPT_CAINFO, settings.certificateFile.c_str());
    curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
  }
  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Receive<&CurlTransfer::TakeHeader>);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive<&CurlTransfer::TakeBody>);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
  Prepare();
}

void CurlTransfer::Prepare() {
  CURL* handle = Handle();
  curl_easy_setopt(handle, CURLOPT_URL, request_.url.c_str());
  // The proxy that the environment may name cannot reach this machine's loopback.
  curl_easy_setopt(handle, CURLOPT_PROXY, IsLoopback(request_.url) ? "" : nullptr);
  if (request_.method == HttpMethod::Post) {
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request_.body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
  } else {
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
  }

  lines_.reset();
  for (const auto& [name, value] : request_.headers) {
    lines_.reset(curl_slist_append(lines_.release(), Format("{0}: {1}", name, value).c_str()));
  }
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, lines_.get());

  response_ = {};
  lastHeard_ = std::chrono::steady_clock::now();
}

bool CurlTransfer::HasFallenSilent() const {
  return std::chrono::steady_clock::now() - lastHeard_ > settings_.silenceLimit;
}

std::optional<HttpResponse> CurlTransfer::Conclude(CURLcode outcome) {
  if (received_ > settings_.sizeLimit) return NoAnswer("The answer is too large");
  if (outcome != CURLE_OK) return NoAnswer(curl_easy_strerror(outcome));

  long status = 0;
  const char* target = nullptr;
  curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
  curl_easy_getinfo(Handle(), CURLINFO_REDIRECT_URL, &target);
  response_.status = static_cast<int>(status);
  if (!target) {
    for (const auto& [name, value] : cookiesSet_) response_.headers.Add(name, value);
    return std::move(response_);
  }
  if (++redirects_ > kMostRedirects) return NoAnswer("Too many redirects");
  Redirect(target);
  return std::nullopt;
}

void CurlTransfer::Redirect(std::string url) {
  if (!HaveSameOrigin(request_.url, url)) {
    isAtFirstOrigin_ = false;
    request_.headers.Remove("Cookie");
  }
  if (response_.status != kTemporaryRedirect && response_.status != kPermanentRedirect) {
    request_.method = HttpMethod::Get;
    request_.headers.Remove("Content-Type");
  }
  request_.url = std::move(url);
  Prepare();
}

bool CurlTransfer::CountReceived(std::size_t size) {
  lastHeard_ = std::chrono::steady_clock::now();
  received_ += size;
  return received_ <= settings_.sizeLimit;
}

bool CurlTransfer::TakeHeader(std::string_view line) {
  const std::size_t colon = line.find(':');
  if (colon != line.npos && !line.starts_with("HTTP/")) {
    std::string name(line.substr(0, colon)), value(Trim(line.substr(colon + 1)));
    if (!EqualsIgnoringCase(name, "Set-Cookie")) {
      response_.headers.Add(std::move(name), std::move(value));
    } else if (isAtFirstOrigin_) {
      cookiesSet_.Add(std::move(name), std::move(value));
    }
  }
  return CountReceived(line.size());
}

bool CurlTransfer::TakeBody(std::string_view bytes) {
  response_.body += bytes;
  return CountReceived(bytes.size());
}

}  // namespace platform
