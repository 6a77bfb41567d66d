#include "platform/desktop/browser_loader.h"

#include <QCoreApplication>
#include <QLibrary>

#include <unistd.h>

#include "platform/base/error.h"
#include "platform/desktop/browser/module.h"

namespace platform {

BrowserLoader::BrowserLoader(QWidget& window) : window_(window) {
  // The sandbox cannot run as root. This is said now, before the app's threads read the
  // environment.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

std::unique_ptr<Browser> BrowserLoader::Open(const WebViewOptions& options) {
  QLibrary library(QCoreApplication::applicationDirPath() + "/tavo-browser.so");
  // The browser's threads run until the application ends.
  library.setLoadHints(QLibrary::PreventUnloadHint);
  const auto open =
      reinterpret_cast<decltype(&TavoOpenBrowser)>(library.resolve("TavoOpenBrowser"));
  if (!open)
    throw NotSupportedError("There is no web view: " + library.errorString().toStdString());
  return std::unique_ptr<Browser>(open(window_, options));
}

}  // namespace platform
