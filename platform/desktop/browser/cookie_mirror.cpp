#include "platform/desktop/browser/cookie_mirror.h"

#include <QNetworkCookie>
#include <QWebEngineCookieStore>

namespace platform {
namespace {

/// The store works and reports in order, so a cookie of our own comes back behind every earlier
/// change. No site can have this host.
constexpr QLatin1String kMarkerHost("marker.invalid");

}  // namespace

CookieMirror::CookieMirror(QWebEngineCookieStore& store) : store_(store) {
  connect(&store, &QWebEngineCookieStore::cookieAdded, this,
          [this](const QNetworkCookie& cookie) { OnAdded(cookie); });
  connect(&store, &QWebEngineCookieStore::cookieRemoved, this,
          [this](const QNetworkCookie& cookie) { deleteCookie(cookie); });
}

std::string CookieMirror::TextFor(const QUrl& url) const {
  QByteArrayList pairs;
  for (const QNetworkCookie& cookie : cookiesForUrl(url)) {
    pairs.append(cookie.name() + '=' + cookie.value());
  }
  return pairs.join("; ").toStdString();
}

void CookieMirror::Clear() {
  setAllCookies({});
  store_.deleteAllCookies();
}

void CookieMirror::WhenSettled(std::function<void()> action) {
  waiting_.push_back(std::move(action));
  store_.setCookie(QNetworkCookie("marker", QByteArray::number(++markersSent_)),
                   QUrl("https://" + kMarkerHost));
}

void CookieMirror::OnAdded(const QNetworkCookie& cookie) {
  if (cookie.domain() != kMarkerHost) {
    insertCookie(cookie);
  } else if (!waiting_.empty()) {
    const std::function<void()> action = std::move(waiting_.front());
    waiting_.pop_front();
    action();
  }
}

}  // namespace platform
