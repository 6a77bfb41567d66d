/*
 * Signs the user in through the service's web page and moves the resulting cookies to the app's
 * HTTP client. OnEnable builds a web view, clears its cookies and opens the login page.
 * OnCallbackLoaded then judges each finished load: account pages are left alone, a page of the
 * service with the sign-in cookie leads to HandOver, and anything else returns to the login page.
 * After the handover `myRadioItem` is switched off; OnDisable destroys the web view.
 */
#include "app/startup/login_webview.h"

#include "app/while_live.h"
#include "framework/core/string_extension.h"
#include "platform/base/text.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"
#include "service_client/r_app.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;
namespace {

using CVA::RApp;

// The return address, /CloseWindow when unescaped, lies outside the account pages, so arriving
// there makes OnCallbackLoaded look for the cookie.
constexpr const char* kSignInPath = "Identity/Account/Login?ReturnUrl=%2FCloseWindow";
constexpr std::string_view kAccountPages = "/Identity/Account/";
constexpr std::string_view kSignInCookie = ".AspNetCore.Identity.Application=";

// On a screen 2400 high with a safe area at y 60 and 2240 high, the top margin is 2400 - 2300 =
// 100 and the bottom one is 60.
WebViewMargins SafeAreaMargins() {
  const Rect safe = Screen::SafeArea();
  const Vector2Int screen = Screen::Size();
  // The safe area counts upwards from the bottom of the screen.
  return {.left = Truncate(safe.x),
          .top = Truncate(static_cast<float>(screen.y) - (safe.y + safe.height)),
          .right = Truncate(static_cast<float>(screen.x) - (safe.x + safe.width)),
          .bottom = Truncate(safe.y)};
}

/// Any site can set a cookie of the sign-in cookie's name, and so sign the user in as someone else.
bool IsPageOfService(std::string_view url) {
  // An address that cannot be parsed counts as foreign.
  const std::optional<Uri> page = Uri::TryParse(url);
  return page && page->HasSameOrigin(RApp::DefaultInstance()->HostUri());
}

// Turns "a=1; b=2" into "a=1,b=2" before storing it. Text that contains "; expires=" is left as it
// is, since there "; " also parts a cookie from its attributes.
void HandOver(std::string cookies) {
  // In the jar's own form it is a comma that parts two cookies.
  if (!Contains(cookies, "; expires=")) cookies = ReplaceAll(cookies, "; ", ",");

  const std::shared_ptr<RApp> app = RApp::DefaultInstance();
  // Cached data and cookies of an earlier session are cleared before the new cookies are stored,
  // so the two do not mix. Saving comes last, when the jar holds the new ones.
  for (auto* controller : app->GetControllers()) controller->ClearCache();
  app->Client().Cookie().ClearCookies();
  app->Client().Cookie().Store(cookies);
  app->Client().SaveCookie();
}

}  // namespace

void LoginWebview::Describe(TypeBuilder<LoginWebview>& type) {
  type.Base<SBehaviour>()
      .Field("myRadioItem", &LoginWebview::myRadioItem)
      .Method("OpenLoginUrl", &LoginWebview::OpenLoginUrl);
}

void LoginWebview::OpenLoginUrl() {
  const std::string host = RApp::DefaultInstance()->HostUri().ToString();
  // `kSignInPath` has no leading slash, so the host has to end with one.
  webview_->LoadUrl(stringExtension::FixEnd(host, '/') + kSignInPath);
}

void LoginWebview::OnEnable() {
  webview_ = SceneObject::Create("WebView")->AddComponent<WebView>();
  webview_->Initialize({.onStarted = WhileLive(this, &LoginWebview::OnCallbackStarted),
                        .onLoaded = WhileLive(this, &LoginWebview::OnCallbackLoaded),
                        .onError = WhileLive(this, &LoginWebview::OnCallbackError),
                        .onHttpError = WhileLive(this, &LoginWebview::OnCallbackHttpError),
                        .onScriptMessage = WhileLive(this, &LoginWebview::OnCallbackJS)});
  webview_->SetMargins(SafeAreaMargins());
  webview_->SetVisible(true);
  // Cleared before the first load, so that a sign-in cookie from an earlier session is not taken
  // for a new sign-in.
  webview_->ClearCookies();
  OpenLoginUrl();
}

void LoginWebview::OnDisable() {
  if (webview_) DestroyImmediate(webview_->GetSceneObject());
}

void LoginWebview::OnFrame() {
  if (!Input::WentUp(Key::Escape)) return;
  // Escape steps back through the web view's own history first; with none left, it opens the login
  // page again.
  if (webview_->CanGoBack()) {
    webview_->GoBack();
  } else {
    OpenLoginUrl();
  }
}

void LoginWebview::OnCallbackStarted(const std::string& url) {
  SLog::DebugCtx(this, TAG, "Start:" + url);
  currentUrl_ = url;
}

void LoginWebview::OnCallbackLoaded(const std::string& url) {
  SLog::DebugCtx(this, TAG, "Loaded:" + url);
  currentUrl_ = url;
  // The user may still be signing in on these pages, so sending them back to the login page here
  // would interrupt that.
  if (Contains(url, kAccountPages)) return;

  std::string cookies = IsPageOfService(url) ? webview_->GetCookies(url) : "";
  if (!Contains(cookies, kSignInCookie)) return OpenLoginUrl();
  // The cookies are stored before the radio item is switched off, so whatever reacts to the switch
  // finds them in place.
  HandOver(std::move(cookies));
  myRadioItem->SetIsOn(false);
}

void LoginWebview::OnCallbackHttpError(const std::string& errorTxt) {
  SLog::ErrorCtx(this, TAG, "HttpError:" + errorTxt);
}

void LoginWebview::OnCallbackError(const std::string& errorTxt) {
  SLog::ErrorCtx(this, TAG, "Error:" + errorTxt);
}

void LoginWebview::OnCallbackJS(const std::string& value) {
  SLog::DebugCtx(this, TAG, "JS:" + value);
}

}  // namespace Tavo::Vazodez
