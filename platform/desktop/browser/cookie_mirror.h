#pragma once

#include <QNetworkCookieJar>
#include <deque>
#include <functional>
#include <string>

class QWebEngineCookieStore;

namespace platform {

/// A copy of the browser's cookies. Their store lives on another thread and answers no questions:
/// it only reports its changes, some time after they have happened.
class CookieMirror final : private QNetworkCookieJar {
 public:
  explicit CookieMirror(QWebEngineCookieStore& store);

  /// The value of the "Cookie" header for a request to `url`.
  std::string TextFor(const QUrl& url) const;

  /// Empties the copy and asks the store to do the same.
  void Clear();

  /// Calls `action` once the store has done all that was asked of it so far, and the copy has
  /// caught up. Actions keep their order.
  void WhenSettled(std::function<void()> action);

 private:
  void OnAdded(const QNetworkCookie& cookie);

  QWebEngineCookieStore& store_;
  std::deque<std::function<void()>> waiting_;
  qulonglong markersSent_ = 0;
};

}  // namespace platform
