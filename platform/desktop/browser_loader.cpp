#include "platform/desktop/browser_loader.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QLoggingCategory>

#include <unistd.h>

#include "platform/base/error.h"
#include "platform/desktop/browser/module.h"

namespace platform {

BrowserLoader::BrowserLoader(QWidget& window) : window_(window) {
  // The environment is set now, before the app has threads that read it.
  const bool sandboxCanRun = geteuid() != 0;
  if (!sandboxCanRun) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The browser's own log reports a failed handshake even for a certificate that is then accepted.
  if (!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--log-level=3");
  }
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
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
