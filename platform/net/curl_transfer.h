#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include <curl/curl.h>

#include "platform/net/http_message.h"
#include "platform/net/http_settings.h"

namespace platform {

/// One request on its way through its redirects. It follows them itself, because the library would
/// mix up the cookies that different origins set.
class CurlTransfer {
 public:
  CurlTransfer(HttpRequest request, const HttpSettings& settings);
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  /// Ready to be added to a multi handle.
  CURL* Handle() const { return handle_.get(); }

  bool HasFallenSilent() const;

  /// Takes the outcome of the handle, which has left the multi handle. Gives nothing when the
  /// handle has been set up for a redirect and has to run again.
  std::optional<HttpResponse> Conclude(CURLcode outcome);

 private:
  void Prepare();
  void Redirect(std::string url);

  bool CountReceived(std::size_t size);
  bool TakeHeader(std::string_view line);
  bool TakeBody(std::string_view bytes);

  const HttpSettings& settings_;
  HttpRequest request_;
  HttpResponse response_;
  std::size_t received_ = 0;
  std::chrono::steady_clock::time_point lastHeard_;
  int redirects_ = 0;
  bool isAtFirstOrigin_ = true;
  HttpHeaders cookiesSet_;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> lines_{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace platform
