#include "platform/desktop/window_system.h"

#include <QApplication>
#include <QOpenGLContext>
#include <clocale>
#include <cstdlib>

#include "platform/base/console.h"
#include "platform/base/error.h"
#include "platform/base/scope_exit.h"
#include "platform/storage/session_bus.h"

namespace platform {
namespace {

/// Qt aborts when it cannot start, with advice to reinstall that would only mislead.
void ReportStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) return Console::Warning(message.toStdString());
  Console::Error("Cannot open a window: no display with OpenGL is available. Is DISPLAY set?");
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

WindowSystem::WindowSystem(std::string program)
    : program_(std::move(program)), arguments_{program_.data(), nullptr} {
  const QtMessageHandler usual = qInstallMessageHandler(ReportStartUpMessage);
  const ScopeExit restore([usual] { qInstallMessageHandler(usual); });

  SessionBus::ForbidLaunching();
  // The web view draws with a context of its own, which must share with the window's.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  application_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
  // Qt has adopted the user's locale, under which C libraries may read and write "0,5".
  std::setlocale(LC_NUMERIC, "C");

  const QOpenGLContext* context = QOpenGLContext::globalShareContext();
  if (!context || !context->isValid() || context->format().majorVersion() < 2) {
    throw NotSupportedError("Cannot open a window: the display offers no OpenGL 2.");
  }
}

WindowSystem::~WindowSystem() = default;

}  // namespace platform
