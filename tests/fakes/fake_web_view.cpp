/*
 * Gives each web view opened during a test a plain state object that the test can read and change.
 * A RecordingBrowser forwards the program's calls into that state and reads cookies, events and
 * the back flag out of it. The browser and `opened` share ownership, so the state can still be
 * read after the browser is gone.
 */
#include "tests/fakes/fake_web_view.h"

#include <utility>

namespace tests {
namespace {

using namespace platform;

class RecordingBrowser final : public Browser {
 public:
  explicit RecordingBrowser(std::shared_ptr<FakeBrowser> state) : state_(std::move(state)) {}
  // Marks the state closed but keeps its requests, so a test can check them afterwards.
  ~RecordingBrowser() override { state_->isOpen = state_->isVisible = false; }

  void SetMargins(WebViewMargins margins) override { state_->margins = margins; }
  void SetVisible(bool visible) override { state_->isVisible = visible; }
  void LoadUrl(const std::string& url) override { state_->requests.push_back(url); }
  bool CanGoBack() const override { return state_->canGoBack; }
  void GoBack() override { state_->requests.emplace_back("back"); }
  void ClearCookies() override {
    state_->requests.emplace_back("clear cookies");
    state_->cookies.clear();
  }
  std::string GetCookies(const std::string&) const override { return state_->cookies; }
  // Leaves an empty list behind, so each event is handed out once.
  std::vector<WebViewEvent> TakeEvents() override { return std::exchange(state_->events, {}); }

 private:
  std::shared_ptr<FakeBrowser> state_;
};

}  // namespace

void FakeBrowser::Arrive(const std::string& url) {
  events.push_back({WebViewEvent::Kind::Started, url});
  events.push_back({WebViewEvent::Kind::Loaded, url});
}

std::unique_ptr<Browser> FakeWebViews::Open(const WebViewOptions& options) {
  opened.push_back(std::make_shared<FakeBrowser>());
  opened.back()->options = options;
  return std::make_unique<RecordingBrowser>(opened.back());
}

FakeBrowser& FakeWebViews::Newest() const {
  if (opened.empty()) throw InvalidOperationError("No web view has been opened");
  return *opened.back();
}

}  // namespace tests
