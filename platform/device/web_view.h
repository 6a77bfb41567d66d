#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/web_view_backend.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// Any of them may be empty. They are called in the per-frame pass, while the web view is running.
struct WebViewCallbacks {
  using Callback = std::function<void(const std::string&)>;

  /// These two get the page's address. A page that came with an HTTP error is loaded all the same.
  Callback onStarted, onLoaded;
  /// No page came: what went wrong.
  Callback onError;
  /// The status code.
  Callback onHttpError;
  /// What a page has passed to `app.postMessage`.
  Callback onScriptMessage;
};

/// A browser over the scene. It is on screen while it is both visible and running, and goes, with
/// its cookies, when it is destroyed. Until Initialize every operation raises
/// InvalidOperationError.
class WebView final : public Behaviour {
 public:
  /// Opens a hidden browser without margins, in place of any earlier one.
  void Initialize(WebViewCallbacks callbacks, const WebViewOptions& options = {});

  /// They hold when the screen changes its size.
  void SetMargins(WebViewMargins margins) { GetBrowser().SetMargins(margins); }
  void SetVisible(bool visible);

  void LoadUrl(const std::string& url) { GetBrowser().LoadUrl(url); }
  bool CanGoBack() const { return GetBrowser().CanGoBack(); }
  void GoBack() { GetBrowser().GoBack(); }

  /// Complete before the next load begins.
  void ClearCookies() { GetBrowser().ClearCookies(); }
  /// What a request to `url` would carry, http-only cookies too: "name=value" pairs joined by "; ".
  /// In the loaded callback that includes what the page has set.
  std::string GetCookies(const std::string& url) const { return GetBrowser().GetCookies(url); }

 private:
  void OnEnable() override { UpdateVisibility(); }
  void OnDisable() override { UpdateVisibility(); }
  void OnDestroy() override { browser_.reset(); }
  void OnFrame() override;

  Browser& GetBrowser() const;
  void UpdateVisibility();

  std::unique_ptr<Browser> browser_;
  WebViewCallbacks callbacks_;
  /// Taken from the browser, and not yet handed to a callback.
  std::deque<WebViewEvent> events_;
  bool visible_ = false;
};

}  // namespace platform
