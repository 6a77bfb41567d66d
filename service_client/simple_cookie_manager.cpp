/*
 * Keeps cookies in one flat list and turns them back into request headers. Incoming text, whether
 * a "set-cookie" header or a saved form, is split into entries that ProcCookie files one at a
 * time, refusing, replacing or removing. On the way out, CookiesFor picks by path and returns
 * copies, so headers are built without holding the lock. The one mutex is recursive because a
 * public method may call another that locks it again.
 */
#include "service_client/simple_cookie_manager.h"

#include "service_client/logger.h"
#include "service_client/r_time.h"

namespace CVA::Utils {
namespace {

using namespace platform;

std::string LocalPath(const Uri& uri) { return Unescape(uri.Path()); }

enum class Values { Shown, Masked };

/// "a=1; b=2;"
std::string HeaderOf(const std::vector<Cookie>& cookies, Values values) {
  std::string header;
  for (const Cookie& cookie : cookies) {
    if (!header.empty()) header += ' ';
    header += cookie.Name + '=';
    if (values == Values::Shown) {
      header += cookie.Value;
    } else {
      header += "***";
    }
    header += ';';
  }
  return header;
}

/// A server deletes a cookie by sending it with an expiry in the past, typically in 1970.
bool IsRemoval(const Cookie& cookie) {
  // An expiry before 1900 does not mean removal: year 1 keeps the cookie, 1970 drops it. From 1900
  // to the start of 2000 the clock is not asked, so a device with a wrong date still obeys a
  // removal; a later date counts once it has passed.
  const DateTime removeRangeStart(1900, 1, 1), removeRangeEnd(2000, 1, 1);
  return cookie.Expires >= removeRangeStart &&
         (cookie.Expires <= removeRangeEnd || cookie.Expires < RTime::Now());
}

}  // namespace

void SimpleCookieManager::ClearCookies() {
  const std::lock_guard lock(mutex_);
  cookies_.clear();
}

void SimpleCookieManager::Store(std::string_view plainCookies) {
  const std::lock_guard lock(mutex_);
  Logger::Trace("[CookieMng] Store raw (set-cookie: {0})",
                MaskedCookies{plainCookies, MaskedCookies::Form::SetCookieHeader});
  for (const std::string& entry : SplitCookies(plainCookies)) ProcCookie(entry, CreateCookie);
}

void SimpleCookieManager::Store(const HttpResponse& response) {
  const std::lock_guard lock(mutex_);
  Logger::Trace("[CookieMng] Store begin");
  for (const HttpHeader& header : response.headers) {
    // Locks the mutex a second time on this thread. The outer lock keeps other threads from
    // reading the jar between two headers of one response.
    if (header.Is("set-cookie")) Store(header.value);
  }
  Logger::Trace("[CookieMng] Store end");
}

void SimpleCookieManager::Setup(HttpRequest& request) const {
  // The URL may hold a token, which the error of a failed parse would quote.
  const auto uri = Uri::TryParse(request.url);
  if (!uri) throw FormatError("A request's URL is malformed");
  const std::vector<Cookie> cookies = CookiesFor(*uri);
  if (cookies.empty()) return Logger::Trace("[CookieMng] Setup null");
  Logger::Trace("[CookieMng] Setup {0}", HeaderOf(cookies, Values::Masked));
  request.headers.Set("Cookie", HeaderOf(cookies, Values::Shown));
}

void SimpleCookieManager::SetCookie(const Uri& hostUri, std::string_view rawCookies) {
  const std::lock_guard lock(mutex_);
  for (const std::string& entry : SplitSavedCookies(rawCookies)) {
    // Caught inside the loop, so an unreadable entry costs itself alone; in Store the same error
    // ends the call.
    try {
      // The pointer leads into the vector, so it has to be used before the next entry is filed,
      // which may move or erase elements.
      if (Cookie* cookie = ProcCookie(entry, CreateSavedCookie)) cookie->Path = LocalPath(hostUri);
    } catch (const FormatError& error) {
      Logger::Exception(error);
    }
  }
}

std::string SimpleCookieManager::GetCookieHeader(const Uri& uri) const {
  return HeaderOf(CookiesFor(uri), Values::Shown);
}

std::string SimpleCookieManager::GetSavableCookie(const Uri& uri) const {
  std::string text;
  for (const Cookie& cookie : CookiesFor(uri)) text += SavedEntry(cookie);
  return text;
}

Cookie* SimpleCookieManager::ProcCookie(std::string_view entry,
                                        Cookie (&create)(std::string_view)) {
  Logger::Trace("[CookieMng] ProcCookie raw ({0})",
                MaskedCookies{entry, MaskedCookies::Form::Entry});
  Cookie cookie = create(entry);
  // Held, it would make the header of every later request fail.
  if (!IsRemoval(cookie) && !IsOneLine(cookie.Name + cookie.Value)) {
    Logger::Error(Format("[CookieMng] ProcCookie Refuse {0}: a cookie must be one line of text",
                         EscapeData(cookie.Name)));
    return nullptr;
  }
  // Comes after the refusal, which must leave the held cookie alone, and before the removal check,
  // since a replacement and a removal both need the old one gone. A replaced cookie moves to the
  // end: with a and b held, storing a again gives b, a.
  std::erase_if(cookies_, [&](const Cookie& held) { return held.Name == cookie.Name; });
  if (IsRemoval(cookie)) {
    Logger::Trace("[CookieMng] ProcCookie Remove {0}", cookie.Name);
    return nullptr;
  }
  Logger::Trace("[CookieMng] ProcCookie Add {0}=***", cookie.Name);
  return &cookies_.emplace_back(std::move(cookie));
}

std::vector<Cookie> SimpleCookieManager::CookiesFor(const Uri& uri) const {
  const std::string path = LocalPath(uri);
  const std::lock_guard lock(mutex_);
  std::vector<Cookie> matching;
  for (const Cookie& cookie : cookies_) {
    // A plain prefix test on the unescaped path; a cookie with an empty path goes with every
    // request.
    if (path.starts_with(cookie.Path)) matching.push_back(cookie);
  }
  return matching;
}

}  // namespace CVA::Utils
