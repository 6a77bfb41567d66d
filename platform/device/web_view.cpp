/*
 * Keeps a browser in step with its behaviour and hands its events to callbacks. The wish in
 * visible_ is kept apart from what the browser is told, so disabling hides the page and enabling
 * brings it back.
 */
#include "platform/device/web_view.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/base/service.h"

namespace platform {
namespace {

/// A copy, because a callback may replace itself.
WebViewCallbacks::Callback CallbackFor(WebViewEvent::Kind kind, const WebViewCallbacks& callbacks) {
  switch (kind) {
    using enum WebViewEvent::Kind;
    case Started: return callbacks.onStarted;
    case Loaded: return callbacks.onLoaded;
    case Error: return callbacks.onError;
    case HttpError: return callbacks.onHttpError;
    case ScriptMessage: return callbacks.onScriptMessage;
  }
  return nullptr;
}

}  // namespace

void WebView::Initialize(WebViewCallbacks callbacks, const WebViewOptions& options) {
  browser_ = Service<WebViewBackend>::Get().Open(options);
  // Replaced only after Open has succeeded. Clearing the events keeps those of an earlier browser
  // from the new callbacks.
  callbacks_ = std::move(callbacks);
  events_.clear();
  visible_ = false;
}

void WebView::SetVisible(bool visible) {
  GetBrowser().SetVisible(visible && IsRunning());
  visible_ = visible;
}

void WebView::OnFrame() {
  if (!browser_) return;
  std::ranges::move(browser_->TakeEvents(), std::back_inserter(events_));
  // Asked again for each event, because a callback may disable the view; the remaining events then
  // wait in the queue.
  while (IsRunning() && !events_.empty()) {
    // Taken out before the call, since a callback may call Initialize, which clears the queue.
    const WebViewEvent event = std::move(events_.front());
    events_.pop_front();
    if (const auto callback = CallbackFor(event.kind, callbacks_)) {
      RunGuarded([&] { callback(event.text); });
    }
  }
}

Browser& WebView::GetBrowser() const {
  if (!browser_) throw InvalidOperationError("The web view has not been initialised");
  return *browser_;
}

void WebView::UpdateVisibility() {
  // The view can be enabled before Initialize, when SetVisible would raise an error.
  if (browser_) SetVisible(visible_);
}

}  // namespace platform
