/*
 * Runs small components from scene data and checks what they ask of the device and the
 * application. The fixture stands in for the URL opener and records each address, so nothing is
 * really opened. A test describes one component as JSON, calls its method by name through the
 * scene object, and looks at the recorded addresses, the active scene or the quit request. The
 * last test needs no scene: it follows pause, focus and quit notifications through an engine's
 * lifetime.
 */
#include "framework/runtime/device_actions.h"

#include <gmock/gmock.h>

#include "framework/runtime/application_callback.h"
#include "framework/runtime/types.h"
#include "platform/base/uri.h"
#include "platform/device/url_opener.h"
#include "platform/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace ZAvedureve {

using platform::Application;
using platform::Engine;
using platform::Format;
using platform::HideFlags;
using platform::Scenes;
using platform::ScopedSubscription;
using platform::ServiceScope;
using platform::Unescape;
using platform::UrlOpener;

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class DeviceActions : public tests::EngineTest, UrlOpener {
 protected:
  DeviceActions() {
    RegisterRuntimeTypes();
    // Gives the project a second scene, which the loading test reaches both by name and as index
    // 1.
    folder.Write("Second.json", R"({"objects": []})");
  }

  /// Calls a method by name on a component from scene data, as a UI event does.
  void Trigger(std::string_view component, std::string_view method) {
    // Doubled braces come out of Format as single ones, so {{{0}}} wraps the component's fields in
    // one pair. SendMessage must return 1: one method of that name was called.
    LoadScene(Format(R"({{"objects": [{{"name": "A", "components": [{{{0}}}]}}]}})", component));
    EXPECT_EQ(Find("A")->SendMessage(method), 1);
  }

  // Grows with each call of Open and is not emptied by Trigger, so a test sees the addresses of
  // all its triggers in order.
  std::vector<std::string> opened;

 private:
  void Open(const std::string& url) override { opened.push_back(url); }

  // Makes the fixture the opener in use for as long as the fixture lives.
  ServiceScope<UrlOpener> opener_{*this};
};

TEST_F(DeviceActions, OpenLinks) {
  Trigger(R"("type": "OpenURL", "url": "https://a.example/?b")", "Open");
  Trigger(R"("type": "OpenURL")", "Open");
  Trigger(R"("type": "OpenMarket")", "Open");
  Trigger(R"("type": "OpenMarket", "storeHost": "apps.example")", "Open");
  EXPECT_THAT(opened, ElementsAre("https://a.example/?b", "",
                                  "https://store.example/store/apps/details?id=example.tavo.test",
                                  "https://apps.example/store/apps/details?id=example.tavo.test"));
}

TEST_F(DeviceActions, LoadScenesAndQuit) {
  Trigger(R"("type": "LoadScene", "sceneName": "Second")", "Load");
  EXPECT_EQ(Scenes::Active().BuildIndex(), 1);
  // Trigger loads its own scene first, so reaching "Second" here takes a new load by index.
  Trigger(R"("type": "LoadSceneIndex", "sceneIndex": 1)", "Load");
  EXPECT_EQ(Scenes::Active().Name(), "Second");
  Trigger(R"("type": "ApplicationQuit")", "Do");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DeviceActions, TheMailCarriesTheTimeAndTheDeviceReport) {
  Trigger(R"("type": "SendEmail")", "Send");
  const std::string start = "mailto:?subject=example.tavo.test&body=";
  // An assertion that ends the test, because opened[0] is read next.
  ASSERT_THAT(opened, ElementsAre(StartsWith(start)));
  const std::string body = Unescape(opened[0].substr(start.size()));
  EXPECT_THAT(body,
              testing::ContainsRegex("^[0-9]{4}-[-0-9 :]+\r\n\r\nsupports3DTextures: Unknown\r\n"));
  EXPECT_THAT(body, testing::EndsWith("\r\nsupportsGPUFence: Unknown\r\n"));
  // The line with the time and the blank line after it make 2, and the report adds 47, each line
  // ended by a line break.
  EXPECT_EQ(std::ranges::count(body, '\n'), 2 + 47);
}

TEST_F(DeviceActions, NoTextCanEndAMailFieldOrAddOne) {
  // '&' and '#' would end the subject or start another field, so they become %26 and %23, and '%'
  // itself becomes %25. '@', '=', '/' and '?' may stand. A given message takes the place of the
  // time in front of the report.
  Trigger(
      R"("type": "SendEmail", "to": "a@b.example", "subject": "가&bcc=x@y#1", "message": "5% /?")",
      "Send");
  EXPECT_THAT(opened, ElementsAre(StartsWith("mailto:a@b.example?subject=%EA%B0%80%26bcc=x@y%231"
                                             "&body=5%25%20/?%0D%0A%0D%0Asupports3DTextures:%20")));
}

TEST(ApplicationCallback, RaisesTheApplicationsNotifications) {
  // Declared before the subscriptions that write to it, and so destroyed after them.
  std::string heard;
  const ScopedSubscription subscriptions[] = {
      ApplicationCallback::onApplicationPause.Subscribe([&](bool on) { heard += on ? 'P' : 'p'; }),
      ApplicationCallback::onApplicationFocus.Subscribe([&](bool on) { heard += on ? 'F' : 'f'; }),
      ApplicationCallback::onApplicationQuit.Subscribe([&] { heard += 'Q'; })};
  {
    // The end of this block destroys the engine, which raises the quit notification. That is why
    // the text is compared after the block and ends in Q.
    const Engine engine;
    ApplicationCallback::Initialize();
    EXPECT_EQ(Scenes::Persistent().RootObjects().at(0)->hideFlags, HideFlags::HideInHierarchy);
    Application::ReportFocus(false);
    Application::ReportPause(true);
    Application::ReportPause(false);
  }
  EXPECT_EQ(heard, "fPpQ");
}

}  // namespace
}  // namespace ZAvedureve
