/*
 * Checks how a WebView passes browser events to its callbacks and keeps the browser's visibility
 * in step with its object. The tests put events into the newest fake browser and run frames, in
 * which the view hands them on. What the callbacks are told gathers in `heard`.
 */
#include "platform/device/web_view.h"

#include <gmock/gmock.h>

#include "tests/fakes/fake_web_view.h"
#include "tests/support/engine_test.h"

namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = WebViewEvent::Kind;

class WebViewTest : public tests::EngineTest {
 protected:
  WebViewCallbacks::Callback Note(const std::string& name) {
    // The name is captured by value because the callback outlives this call.
    return [this, name](const std::string& text) { heard.push_back(name + " " + text); };
  }

  tests::FakeWebViews browsers;
  std::vector<std::string> heard;
  Ref<SceneObject> object = NewObject("Web");
  Ref<WebView> view = object->AddComponent<WebView>();
};

TEST_F(WebViewTest, HandsEachEventToItsCallbackInTheNextFrame) {
  view->Initialize({.onStarted = Note("started"),
                    .onLoaded = Note("loaded"),
                    .onError = Note("error"),
                    .onHttpError = Note("http"),
                    .onScriptMessage = Note("script")});
  browsers.Newest().events = {{Kind::Started, "a"},
                              {Kind::HttpError, "404"},
                              {Kind::Loaded, "a"},
                              {Kind::ScriptMessage, "hi"},
                              {Kind::Error, "refused"}};
  // The second frame would reveal an event that is handed over twice.
  RunFrames(2);
  EXPECT_THAT(heard,
              ElementsAre("started a", "http 404", "loaded a", "script hi", "error refused"));
}

TEST_F(WebViewTest, IsOnScreenOnlyWhileVisibleAndRunning) {
  EXPECT_THROW(view->SetVisible(true), InvalidOperationError);
  view->Initialize({});
  const tests::FakeBrowser& browser = browsers.Newest();
  // Switching the object off and on must not reveal a browser that nobody asked to show. Once
  // SetVisible(true) was called, that wish outlasts the same switching.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FALSE(browser.isVisible);

  view->SetVisible(true);
  EXPECT_TRUE(browser.isVisible);
  object->SetActive(false);
  EXPECT_FALSE(browser.isVisible);
  object->SetActive(true);
  EXPECT_TRUE(browser.isVisible);

  DestroyImmediate(object);
  EXPECT_FALSE(browser.isOpen);
}

TEST_F(WebViewTest, ACallbackMayFailOrDestroyTheView) {
  view->Initialize({.onStarted = [](const std::string&) { throw Error("careless"); },
                    .onLoaded =
                        [this](const std::string& url) {
                          // The view dies while its own callback runs. The lambda still uses its
                          // capture and `url` afterwards, so both have to stay alive until it
                          // returns, and the events of "second" are dropped.
                          DestroyImmediate(object);
                          heard.push_back(url);
                        }});
  browsers.Newest().events = {{Kind::Error, "unheard"}};
  browsers.Newest().Arrive("first");
  browsers.Newest().Arrive("second");
  RunFrame();
  EXPECT_THAT(heard, ElementsAre("first"));
  // The exception ends up as one console error and does not keep the later "first" event from its
  // callback.
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("careless")));
}

}  // namespace
