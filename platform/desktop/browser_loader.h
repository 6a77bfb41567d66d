#pragma once

#include "platform/device/web_view_backend.h"

class QWidget;

namespace platform {

/// Opens web views as children of the window. Their code is in "tavo-browser.so" beside the
/// program, which is loaded for the first one.
class BrowserLoader final : public WebViewBackend {
 public:
  explicit BrowserLoader(QWidget& window);

  /// Raises NotSupportedError when the module cannot be loaded.
  std::unique_ptr<Browser> Open(const WebViewOptions& options) override;

 private:
  QWidget& window_;
};

}  // namespace platform
