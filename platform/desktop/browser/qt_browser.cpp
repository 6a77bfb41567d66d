#include <QEvent>
#include <QWebEngineCertificateError>
#include <QWebEngineHistory>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <functional>
#include <utility>

#include "platform/desktop/browser/certificate_check.h"
#include "platform/desktop/browser/cookie_mirror.h"
#include "platform/desktop/browser/module.h"

namespace platform {
namespace {

using Kind = WebViewEvent::Kind;

QUrl ToUrl(const std::string& text) { return QUrl(QString::fromStdString(text)); }

/// Gives pages `app.postMessage`, whose texts travel as marked lines of the script console. The
/// other lines are dropped: they are the site's, and may hold anything.
class Page final : public QWebEnginePage {
 public:
  Page(QWebEngineProfile& profile, std::function<void(const QString&)> onMessage)
      : QWebEnginePage(&profile), onMessage_(std::move(onMessage)) {
    QWebEngineScript bridge;
    bridge.setInjectionPoint(QWebEngineScript::DocumentCreation);
    bridge.setWorldId(QWebEngineScript::MainWorld);
    bridge.setSourceCode(
        QString("(log => window.app = {postMessage: text => log('%1' + text)})(console.debug)")
            .arg(kMessageMark));
    scripts().insert(bridge);
  }

 private:
  static constexpr QLatin1String kMessageMark{"app.postMessage:"};

  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& line, int,
                                const QString&) override {
    if (line.startsWith(kMessageMark)) onMessage_(line.sliced(kMessageMark.size()));
  }

  std::function<void(const QString&)> onMessage_;
};

class QtBrowser final : public QObject, public Browser {
 public:
  QtBrowser(QWidget& window, const WebViewOptions& options);
  /// A page that closes still reports on its load.
  ~QtBrowser() override { page_.disconnect(this); }

  void SetMargins(WebViewMargins margins) override;
  void SetVisible(bool visible) override;
  void LoadUrl(const std::string& url) override {
    cookies_.WhenSettled([this, url] { page_.load(ToUrl(url)); });
  }
  bool CanGoBack() const override { return page_.history()->canGoBack(); }
  void GoBack() override {
    cookies_.WhenSettled([this] { page_.history()->back(); });
  }
  void ClearCookies() override { cookies_.Clear(); }
  std::string GetCookies(const std::string& url) const override {
    return cookies_.TextFor(ToUrl(url));
  }
  std::vector<WebViewEvent> TakeEvents() override { return std::exchange(events_, {}); }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void Place();
  void ReportLoading(const QWebEngineLoadingInfo& load);
  void Report(Kind kind, const QString& text);

  QWidget& window_;
  WebViewMargins margins_;
  std::vector<WebViewEvent> events_;
  /// A profile without a name is off the record: it writes nothing to the disk.
  QWebEngineProfile profile_;
  CookieMirror cookies_{*profile_.cookieStore()};
  Page page_{profile_, [this](const QString& text) { Report(Kind::ScriptMessage, text); }};
  QWebEngineView view_{&window_};
};

void JudgeCertificate(QWebEngineCertificateError doubt) {
  if (doubt.isOverridable() && IsTrustedByCertificateFile(doubt.certificateChain(), doubt.url())) {
    doubt.acceptCertificate();
  } else {
    doubt.rejectCertificate();
  }
}

QtBrowser::QtBrowser(QWidget& window, const WebViewOptions& options) : window_(window) {
  if (!options.userAgent.empty()) {
    profile_.setHttpUserAgent(QString::fromStdString(options.userAgent));
  }
  if (options.transparent) page_.setBackgroundColor(Qt::transparent);
  connect(&page_, &QWebEnginePage::loadingChanged, this, &QtBrowser::ReportLoading);
  connect(&page_, &QWebEnginePage::certificateError, this, JudgeCertificate);
  // There is only this one view, so a link that asks for a new one opens here.
  connect(&page_, &QWebEnginePage::newWindowRequested, this,
          [this](const QWebEngineNewWindowRequest& request) {
            if (request.isUserInitiated())
              LoadUrl(request.requestedUrl().toEncoded().toStdString());
          });
  connect(&page_, &QWebEnginePage::renderProcessTerminated, this,
          [this] { Report(Kind::Error, "The page's process has ended"); });

  // The cookie store, which every load waits for, starts only once a page is shown or used.
  page_.runJavaScript({});

  view_.setPage(&page_);
  view_.setContextMenuPolicy(Qt::PreventContextMenu);
  view_.setAttribute(Qt::WA_NoMousePropagation);
  view_.hide();
  window.installEventFilter(this);
  Place();
}

void QtBrowser::SetMargins(WebViewMargins margins) {
  margins_ = margins;
  Place();
}

void QtBrowser::SetVisible(bool visible) {
  view_.setVisible(visible);
  if (!visible) return;
  view_.raise();
  view_.setFocus();
  // Without a window manager nobody else does this, and a page in an inactive window takes no keys.
  window_.activateWindow();
}

bool QtBrowser::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize || event->type() == QEvent::ScreenChangeInternal) Place();
  return false;
}

void QtBrowser::Place() {
  const QMarginsF pixels(margins_.left, margins_.top, margins_.right, margins_.bottom);
  view_.setGeometry(window_.rect() - (pixels / window_.devicePixelRatio()).toMargins());
}

void QtBrowser::ReportLoading(const QWebEngineLoadingInfo& load) {
  const QString url = load.url().toString(QUrl::FullyEncoded);
  switch (load.status()) {
    case QWebEngineLoadingInfo::LoadStartedStatus: return Report(Kind::Started, url);
    case QWebEngineLoadingInfo::LoadSucceededStatus: return Report(Kind::Loaded, url);
    case QWebEngineLoadingInfo::LoadStoppedStatus: return;
    case QWebEngineLoadingInfo::LoadFailedStatus:
      if (load.errorDomain() != QWebEngineLoadingInfo::HttpStatusCodeDomain) {
        return Report(Kind::Error, load.errorString());
      }
      Report(Kind::HttpError, QString::number(load.errorCode()));
      return Report(Kind::Loaded, url);
  }
}

void QtBrowser::Report(Kind kind, const QString& text) {
  cookies_.WhenSettled([this, kind, text] { events_.push_back({kind, text.toStdString()}); });
}

}  // namespace
}  // namespace platform

platform::Browser* TavoOpenBrowser(QWidget& window, const platform::WebViewOptions& options) {
  return new platform::QtBrowser(window, options);
}
