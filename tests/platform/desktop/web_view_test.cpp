/*
 * Tests the web view against a local HTTPS service, first inside the window fixture and then in a
 * whole application driven by real key presses. The fixture turns each callback into a line of
 * text, and a test starts a load, waits until it has ended and compares the lines in order. The
 * service's certificate is accepted because an environment variable names its file, so that must
 * be set before a page is loaded. The last test runs in a child process with a display of its own
 * and reports through standard error and its exit code.
 */
#include "platform/device/web_view.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include "dev_service/dev_service.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/desktop/desktop_application.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"
#include "platform/scene/script_component.h"
#include "tests/window/window_test.h"

namespace tests {
namespace {

using namespace platform;
using dev_service::DevService;
using dev_service::Request;
using dev_service::Response;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr Color32 kGreen{0, 255, 0, 255};

Response Page(std::string html, int status = 200) { return {status, std::move(html), "text/html"}; }

// Answers the paths the tests need; nullopt means that the request is not one of these.
std::optional<Response> AnswerTestPages(const Request& request) {
  if (request.path == "/green") return Page("<body style='background: #0F0'>");
  if (request.path == "/gone") return Page("Gone", 404);
  if (request.path == "/empty") return Page("", 404);
  if (request.path == "/echo") {
    // The page posts the Cookie header that the server received, so a test sees what was really
    // sent, including cookies that scripts cannot read.
    return Page(Format("<script>app.postMessage('[{0}]')</script>", request.Header("cookie")));
  }
  if (request.path == "/remember") {
    return Response{
        .status = 302,
        .headers = {{"Location", request.Field("then")},
                    {"Set-Cookie", "secret=" + request.Field("value") + "; secure; httponly"},
                    {"Set-Cookie", "elsewhere=1; path=/other"}}};
  }
  return std::nullopt;
}

QWidget& TheWindow() { return *QApplication::topLevelWidgets().at(0); }

class BrowserTest : public WindowTest {
 protected:
  BrowserTest() {
    qputenv("SSL_CERT_FILE", service.CertificateFile().c_str());
    service.Intercept(AnswerTestPages);
    view->Initialize({.onStarted = Note("started"),
                      .onLoaded =
                          [this](const std::string& url) {
                            Note("loaded")(url);
                            // Read inside the callback, because a caller must be able to take the
                            // cookies as soon as it hears that the page has loaded.
                            cookiesWhenLoaded = view->GetCookies(url);
                          },
                      .onError = Note("error"),
                      .onHttpError = Note("http"),
                      .onScriptMessage = Note("script")});
  }
  ~BrowserTest() override { qunsetenv("SSL_CERT_FILE"); }

  WebViewCallbacks::Callback Note(const std::string& name) {
    return [this, name](const std::string& text) {
      // The service's address, which ends in a slash, is cut down to "/", so expected lines do not
      // depend on the port.
      heard.push_back(name + " " + ReplaceAll(text, service.Url(), "/"));
    };
  }

  /// What the callbacks hear until a load has ended.
  std::vector<std::string> AwaitLoad() {
    // An HTTP error does not end the wait, since the page still loads after it. Only the last line
    // is looked at, and taking the lines empties the list for the next load.
    EXPECT_TRUE(StepUntil([this] {
      return !heard.empty() &&
             (heard.back().starts_with("loaded") || heard.back().starts_with("error"));
    }));
    return std::exchange(heard, {});
  }

  std::vector<std::string> Visit(const std::string& path) {
    view->LoadUrl(service.Url() + path);
    return AwaitLoad();
  }

  [[nodiscard]] bool ShowsGreenIn(Rect area) {
    // A page is painted some time after it has loaded, so this looks again until the area fits. An
    // empty rectangle means no green at all.
    return StepUntil([&] { return ExtentOf(Look(), LooksLike(kGreen)) == area; });
  }

  DevService service{{.folder = folder.Path() / "service"}};
  std::vector<std::string> heard;
  std::string cookiesWhenLoaded;
  Ref<WebView> view = NewObject("Web")->AddComponent<WebView>();
};

TEST_F(BrowserTest, YieldsAPagesHttpOnlyCookieAndClearsItBeforeTheNextLoad) {
  for (const std::string value : {"first", "second"}) {
    // A redirect counts as one load: it starts at the first address and ends at the second. In the
    // second round the new value must replace the old one.
    EXPECT_THAT(Visit("remember?then=/echo&value=" + value),
                ElementsAre(StartsWith("started /remember"), "script [secret=" + value + "]",
                            "loaded /echo"));
    EXPECT_EQ(cookiesWhenLoaded, "secret=" + value);
  }
  // Both cookies apply to this address, and the one with the longer path comes first.
  EXPECT_EQ(view->GetCookies(service.Url() + "other"), "elsewhere=1; secret=second");
  EXPECT_EQ(view->GetCookies("https://tavo.example/"), "");

  view->ClearCookies();
  EXPECT_THAT(Visit("echo"), ElementsAre("started /echo", "script []", "loaded /echo"));
  EXPECT_EQ(cookiesWhenLoaded, "");
}

TEST_F(BrowserTest, RefusesACertificateOfAnotherHostOrOutsideTheFile) {
  const auto isRefused = ElementsAre(StartsWith("started"), HasSubstr("ERR_CERT"));
  // The same service is reached under another host name, so its certificate is known but made out
  // for a different host.
  view->LoadUrl(Format("https://other.localhost:{0}/green", service.Port()));
  EXPECT_THAT(AwaitLoad(), isRefused);

  const DevService stranger({.folder = folder.Path() / "stranger"});
  // The variable changes while the web view is running, and the next load must already follow it.
  // With no file named at all, the service's certificate is refused too.
  qputenv("SSL_CERT_FILE", stranger.CertificateFile().c_str());
  EXPECT_THAT(Visit("green"), isRefused);
  qunsetenv("SSL_CERT_FILE");
  EXPECT_THAT(Visit("echo"), isRefused);
}

TEST_F(BrowserTest, ReportsErrorsAndGoesBack) {
  Visit("green");
  EXPECT_FALSE(view->CanGoBack());
  EXPECT_THAT(Visit("gone"), ElementsAre("started /gone", "http 404", "loaded /gone"));
  EXPECT_TRUE(view->CanGoBack());
  view->GoBack();
  // Going back starts a load by itself, so the test only waits for it.
  EXPECT_THAT(AwaitLoad(), ElementsAre("started /green", "loaded /green"));

  // A sign-in may well end on a page that does not exist.
  EXPECT_THAT(Visit("remember?then=/empty&value=1"),
              ElementsAre(StartsWith("started"), "http 404", "loaded /empty"));
  EXPECT_EQ(cookiesWhenLoaded, "secret=1");

  service.Stop();
  EXPECT_THAT(Visit("green"), ElementsAre("started /green", StartsWith("error")));
}

TEST_F(BrowserTest, KeepsItsMarginsThroughAResizeAndGoesWithItsComponent) {
  view->SetMargins({.left = 10, .top = 20, .right = 30, .bottom = 40});
  Visit("green");
  // A loaded page stays out of sight until it is made visible.
  EXPECT_TRUE(ShowsGreenIn({}));
  view->SetVisible(true);
  // The window is 405 by 720, so the margins leave 405 - 40 = 365 by 720 - 60 = 660. The lower
  // edge lies at the bottom margin, 40.
  EXPECT_TRUE(ShowsGreenIn({10, 40, 365, 660}));
  TheWindow().resize(500, 400);
  EXPECT_TRUE(ShowsGreenIn({10, 40, 460, 340}));

  // The component goes while a load is under way, and the page must vanish with it.
  view->LoadUrl(service.Url() + "green");
  Destroy(view);
  EXPECT_TRUE(ShowsGreenIn({}));
}

void Xdotool(const std::string& commands) {
  if (std::system(("xdotool " + commands).c_str()) != 0) throw IoError("xdotool has failed");
}

/// Signs in as a user would, and once more as after a sign-out; then presses the back key and
/// closes the window on the open web view.
class Visitor final : public ScriptComponent {
 public:
  explicit Visitor(std::string site) : site_(std::move(site)) {}

 private:
  // Posts a message every 10 milliseconds while a named field has the focus. `void` keeps the
  // script's result from replacing the page.
  static constexpr const char* kReportFocus =
      "javascript:void setInterval(() => document.hasFocus() && document.activeElement.name && "
      "app.postMessage(''), 10)";

  void OnFirstFrame() override { StartFiber(Visit()); }

  Fiber Visit() {
    co_yield SignIn();
    Destroy(view_);
    // The old web view gets a frame to go before the second sign-in adds a new one to the same
    // object.
    co_yield NextFrame();
    co_yield SignIn();
    std::cerr << view_->GetCookies(page_);

    // The web view has the focus, so the key reaches the engine's input only if it is passed on.
    Xdotool("key Escape");
    while (!Input::WentUp(Key::Escape)) co_yield NextFrame();
    std::cerr << " back";
    TheWindow().close();
  }

  Fiber SignIn() {
    OpenSignInPage();
    while (page_.empty()) co_yield NextFrame();
    // Keys typed before the field has the focus would be lost, so the script reports the focus
    // first.
    view_->LoadUrl(kReportFocus);
    while (!fieldHasFocus_) co_yield NextFrame();
    Xdotool("key M i n a Return");
    while (!page_.ends_with("/CloseWindow")) co_yield NextFrame();
  }

  void OpenSignInPage() {
    // Values left from the first sign-in would end the waits of the second at once, so both are
    // reset before the page is loaded.
    page_.clear();
    fieldHasFocus_ = false;
    view_ = GetSceneObject()->AddComponent<WebView>();
    view_->Initialize({.onLoaded = [this](const std::string& url) { page_ = url; },
                       .onScriptMessage = [this](const std::string&) { fieldHasFocus_ = true; }});
    view_->SetVisible(true);
    // Without this the second round would start with the first one's sign-in cookie.
    view_->ClearCookies();
    view_->LoadUrl(site_ + "Identity/Account/Login?ReturnUrl=%2FCloseWindow");
  }

  Ref<WebView> view_;
  std::string site_, page_;
  bool fieldHasFocus_ = false;
};

/// Real keys go wherever the focus is, so this takes a display that no other test uses. It has no
/// window manager, and ends with its last client.
void UseOwnDisplay() {
  FILE* server = popen("exec Xvfb -displayfd 1 -terminate -screen 0 800x800x24", "r");
  // The server picks a free display and prints its number, and reading it waits until the server
  // has done so.
  int number = 0;
  if (!server || std::fscanf(server, "%d", &number) != 1) throw IoError("Xvfb has not started");
  qputenv("DISPLAY", ":" + QByteArray::number(number));
  qputenv("QT_QPA_PLATFORM", "xcb");
}

int RunVisitor() {
  constexpr int kPatienceInSeconds = 90;
  // The visitor's loops wait without a limit. The alarm kills a process that hangs, and death by a
  // signal is not the exit code the test expects.
  alarm(kPatienceInSeconds);
  UseOwnDisplay();
  const TemporaryFolder folder;
  // The service keeps its files in the folder, so it is declared later and goes first. Both are
  // gone when this function returns, before the caller exits.
  const DevService service({.folder = folder.Path() / "service"});
  qputenv("SSL_CERT_FILE", service.CertificateFile().c_str());
  qputenv("XDG_DATA_HOME", folder.Path().c_str());
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  return RunDesktopApplication("Test", {.assetFolder = folder.Path()}, [&] {
    SceneObject::Create()->AddComponent<Visitor>(service.Url());
  });
}

TEST(BrowserInTheApplication, TakesRealKeysPassesEscapeOnAndLetsTheWindowClose) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The name is that of the ASP.NET Core Identity sign-in cookie. The text matches only if that
  // cookie was readable after the second sign-in and the Escape key then came through.
  EXPECT_EXIT(std::exit(RunVisitor()), testing::ExitedWithCode(0),
              "AspNetCore.Identity.Application=.* back");
}

}  // namespace
}  // namespace tests
