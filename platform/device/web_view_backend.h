#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

struct WebViewOptions {
  /// Whether the scene shows through where a page has no background.
  bool transparent = false;
  /// Empty for the browser's own.
  std::string userAgent;
};

/// Distances from the edges of the screen, in its pixels.
struct WebViewMargins {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const WebViewMargins&) const = default;
};

struct WebViewEvent {
  enum class Kind { Started, Loaded, Error, HttpError, ScriptMessage };

  Kind kind;
  std::string text;
};

/// The device's browser behind one WebView, which says what each operation means. It begins
/// hidden, and leaves the screen when it is destroyed.
class Browser {
 public:
  virtual ~Browser() = default;

  virtual void SetMargins(WebViewMargins margins) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void LoadUrl(const std::string& url) = 0;
  virtual bool CanGoBack() const = 0;
  virtual void GoBack() = 0;
  virtual void ClearCookies() = 0;
  virtual std::string GetCookies(const std::string& url) const = 0;

  /// What has happened since the last call, oldest first.
  virtual std::vector<WebViewEvent> TakeEvents() = 0;
};

/// The host puts one in place as a Service. Frame thread only.
class WebViewBackend {
 public:
  virtual ~WebViewBackend() = default;
  virtual std::unique_ptr<Browser> Open(const WebViewOptions& options) = 0;
};

}  // namespace platform
