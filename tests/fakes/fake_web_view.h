#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/service.h"
#include "platform/device/web_view_backend.h"

namespace tests {

/// What one web view has been told, and what a test has it answer. It loads nothing by itself.
struct FakeBrowser {
  /// Has the view start and finish a page, which the next frame reports.
  void Arrive(const std::string& url);

  platform::WebViewOptions options;
  platform::WebViewMargins margins;
  bool isOpen = true, isVisible = false;
  /// In order: each address to load, "back" and "clear cookies".
  std::vector<std::string> requests;

  bool canGoBack = false;
  /// The cookie text of every address.
  std::string cookies;
  std::vector<platform::WebViewEvent> events;
};

/// The web-view backend for as long as it lives.
class FakeWebViews final : public platform::WebViewBackend {
 public:
  std::unique_ptr<platform::Browser> Open(const platform::WebViewOptions& options) override;

  /// Raises InvalidOperationError when none has been opened.
  FakeBrowser& Newest() const;

  /// Oldest first, closed ones included.
  std::vector<std::shared_ptr<FakeBrowser>> opened;

 private:
  platform::ServiceScope<platform::WebViewBackend> scope_{*this};
};

}  // namespace tests
