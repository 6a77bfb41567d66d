#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/uri.h"
#include "platform/net/http_message.h"
#include "service_client/cookie.h"

namespace CVA::Utils {

/// The cookie jar of one service. A cookie is known by its name alone; its domain and flags decide
/// nothing, and its expiry counts only when it arrives. Any thread.
class SimpleCookieManager {
 public:
  void ClearCookies();

  /// Adds, replaces or drops the cookies of a "set-cookie" text. Raises FormatError at one without
  /// a name; those before it stay. One whose name or value is not one line of text is logged and
  /// left out; a cookie of its name stays.
  void Store(std::string_view plainCookies);
  void Store(const platform::HttpResponse& response);

  /// Sets the "Cookie" header, if there are cookies for the request's path.
  void Setup(platform::HttpRequest& request) const;

  /// Restores a saved text. What cannot be read of it, or not sent, is logged and left out.
  void SetCookie(const platform::Uri& hostUri, std::string_view rawCookies);

  /// "a=1; b=2;"
  std::string GetCookieHeader(const platform::Uri& uri) const;
  /// "a=1,b=2; expires=2026-12-31,"
  std::string GetSavableCookie(const platform::Uri& uri) const;

 private:
  /// Files the cookie that `create` reads from the entry. Returns it in the jar, or null when it
  /// was a removal or refused.
  Cookie* ProcCookie(std::string_view entry, Cookie (&create)(std::string_view));
  std::vector<Cookie> CookiesFor(const platform::Uri& uri) const;

  mutable std::recursive_mutex mutex_;
  std::vector<Cookie> cookies_;
};

}  // namespace CVA::Utils
