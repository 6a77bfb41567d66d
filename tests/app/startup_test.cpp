#include "app/network/network_manager.h"
#include "app/startup/login_webview.h"
#include "app/startup/splash_controller.h"
#include "app_test.h"
#include "platform/scene/screen.h"

namespace Tavo::Vazodez {

using platform::Ref;
using platform::Scenes;
using platform::Screen;
using platform::WebViewEvent;
using platform::WebViewMargins;
using ZAvedureve::RadioItem;
namespace {

using testing::ContainsRegex, testing::Each, testing::ElementsAre, testing::HasSubstr,
    testing::IsEmpty, testing::IsSupersetOf, testing::Not, testing::Optional, testing::SizeIs,
    testing::StartsWith;

const std::string kHost = "https://localhost:43301/";
const std::string kSignInPage = kHost + "Identity/Account/Login?ReturnUrl=%2FCloseWindow";
const std::string kCookie(tests::FakeService::kCookie);

class StartUpTest : public ScriptedAppTest {
 protected:
  Ref<RadioItem> Page() const { return splash->radioGroup->SelectedItem(); }

  tests::FakeBrowser& OpenSignIn() {
    EXPECT_TRUE(RunUntil([this] { return Page() == splash->radioSignin; }));
    return webViews.Newest();
  }

  void Arrive(const std::string& url, std::string cookies) {
    webViews.Newest().cookies = std::move(cookies);
    webViews.Newest().Arrive(url);
    RunFrame();
  }

  bool ReachesMainScene() {
    return RunUntil([] { return static_cast<bool>(NetworkManager::main()); });
  }

  const Ref<SplashController> splash = The<SplashController>();
};

TEST_F(StartUpTest, TriesTheHostsInTurnUntilOneAnswers) {
  splash->hostUris = SplashController().hostUris;
  secrets.Write("cva.cookie", kCookie + ",");
  service.health = Health::Down;
  EXPECT_EQ(Page(), splash->radioInit);

  for (const std::string host : {"service.tavo.example:5001", "service.tavo.example:6001",
                                 "localhost:43301", "service.tavo.example:5001"}) {
    ASSERT_TRUE(RunUntil([&] { return Page() == splash->radioReconnect; }));
    EXPECT_THAT(std::exchange(service.urls, {}), ElementsAre("https://" + host + "//api/App/Init"));
    RunFor(0.98);
    EXPECT_EQ(Page(), splash->radioReconnect);
    RunFor(0.04);
    EXPECT_EQ(Page(), splash->radioInit);
  }

  service.health = Health::Working;
  ASSERT_TRUE(ReachesMainScene());
  EXPECT_THAT(service.urls, Each(StartsWith("https://service.tavo.example:6001/")));
  EXPECT_THAT(webViews.opened, IsEmpty());
}

TEST_F(StartUpTest, AFaultyHostListIsLoggedAndStaysOnTheFirstPage) {
  for (const auto& hosts : {std::vector<std::string>{}, {"no address"}}) {
    Scenes::Load(0);
    The<SplashController>()->hostUris = hosts;
    RunFor(3);
    EXPECT_THAT(console.TakeErrors(), SizeIs(1));
    EXPECT_TRUE(The<SplashController>()->radioInit->IsOn());
  }
  EXPECT_THAT(service.urls, IsEmpty());
}

TEST_F(StartUpTest, GivesUpWhenItsSceneIsReplaced) {
  service.Hold();
  ASSERT_TRUE(RunUntil([&] { return !service.urls.empty(); }));
  DestroyImmediate(splash->GetSceneObject());
  service.Release();
  RunFor(2);
  EXPECT_THAT(webViews.opened, IsEmpty());
  EXPECT_EQ(Scenes::Active().BuildIndex(), 0);
}

TEST_F(StartUpTest, SignsInThroughTheWebView) {
  Screen::Report({400, 800}, {1.5f, 20, 396, 735.5f});
  const tests::FakeBrowser& browser = OpenSignIn();
  EXPECT_TRUE(browser.isVisible);
  EXPECT_EQ(browser.margins, (WebViewMargins{.left = 1, .top = 44, .right = 2, .bottom = 20}));
  EXPECT_THAT(browser.requests, ElementsAre("clear cookies", kSignInPage));

  preferences.SetString("cva.attrs", R"({"level": "99"})");
  Arrive(kHost + "Identity/Account/Manage", kCookie);
  EXPECT_EQ(Page(), splash->radioSignin);
  EXPECT_THAT(browser.requests, SizeIs(2));

  Arrive(kHost + "CloseWindow", "theme=dark; " + kCookie);
  EXPECT_FALSE(browser.isOpen);
  EXPECT_EQ(secrets.Read("cva.cookie"), "theme=dark," + kCookie + ",");
  EXPECT_EQ(preferences.GetString("cva.attrs"), "");
  ASSERT_TRUE(ReachesMainScene());
  EXPECT_THAT(AllLines(), Each(Not(HasSubstr("open-sesame"))));
}

TEST_F(StartUpTest, TakesTheCookieOnlyFromAPageOfTheService) {
  tests::FakeBrowser& browser = OpenSignIn();
  const std::vector<std::pair<std::string, std::string>> pages{
      {kHost + "CloseWindow", "theme=dark"},
      {"https://elsewhere.example/CloseWindow", kCookie},
      {"https://localhost:43301@elsewhere.example/", kCookie},
      {"https://localhost:8443/", kCookie},
      {"http://localhost:43301/", kCookie},
      {"about:blank", kCookie}};
  for (const auto& [url, cookies] : pages) {
    browser.requests.clear();
    Arrive(url, cookies);
    EXPECT_THAT(browser.requests, ElementsAre(kSignInPage)) << url;
    EXPECT_EQ(The<LoginWebview>()->currentUrl(), url);
  }
  EXPECT_EQ(Page(), splash->radioSignin);
  EXPECT_EQ(secrets.Read("cva.cookie").value_or(""), "");
}

TEST_F(StartUpTest, ARefusedCookieLeadsToANewSignInPage) {
  OpenSignIn();
  Arrive(kHost, ".AspNetCore.Identity.Application=stale; expires=Thu, 01 Jan 2099 12:00:00 GMT");
  EXPECT_THAT(secrets.Read("cva.cookie"), Optional(ContainsRegex("=stale; expires=.*2099")));

  OpenSignIn();
  ASSERT_THAT(webViews.opened, SizeIs(2));
  EXPECT_FALSE(webViews.opened[0]->isOpen);
  Arrive(kHost, kCookie);
  EXPECT_TRUE(ReachesMainScene());
}

TEST_F(StartUpTest, TheWebViewsErrorsAreLoggedAndTheBackKeyLeadsOutOfThem) {
  tests::FakeBrowser& browser = OpenSignIn();
  browser.requests.clear();
  browser.events = {{WebViewEvent::Kind::HttpError, "503"}, {WebViewEvent::Kind::Error, "offline"}};
  browser.canGoBack = true;
  PressBackKey();
  browser.canGoBack = false;
  PressBackKey();
  EXPECT_THAT(browser.requests, ElementsAre("back", kSignInPage));
  EXPECT_THAT(log.Take(), IsSupersetOf({"Error|LoginWebview|HttpError:503",
                                        "Error|LoginWebview|Error:offline"}));
}

}  // namespace
}  // namespace Tavo::Vazodez
