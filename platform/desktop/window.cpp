#include "platform/desktop/window.h"

#include <QWindow>

#include "platform/base/error.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

constexpr QSize kFirstSize(405, 720), kSmallestSize(180, 320);

bool HasEngine() { return Service<Engine>::Find() != nullptr; }

}  // namespace

Window::Window(const QString& title) {
  setWindowTitle(title);
  setMinimumSize(kSmallestSize);
  resize(kFirstSize);
  // Frames that change nothing are not drawn, so the last picture has to stay.
  setUpdateBehavior(PartialUpdate);
  show();
  if (!isValid()) throw NotSupportedError("Cannot open a window: it gets no OpenGL context.");
  // The native window sees each key first, whichever child has the focus.
  windowHandle()->installEventFilter(this);
}

Vector2Int Window::PixelSize() const {
  const QSize pixels = size() * devicePixelRatio();
  return {pixels.width(), pixels.height()};
}

void Window::resizeGL(int, int) { onResized.Raise(); }

void Window::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Report(PointerInput::Kind::Down, *event);
}

void Window::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) Report(PointerInput::Kind::Move, *event);
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) Report(PointerInput::Kind::Up, *event);
}

void Window::wheelEvent(QWheelEvent* event) {
  const Vector2 turn{static_cast<float>(event->angleDelta().x()),
                     static_cast<float>(event->angleDelta().y())};
  Report(PointerInput::Kind::Wheel, *event, turn / QWheelEvent::DefaultDeltasPerStep);
}

void Window::changeEvent(QEvent* event) {
  QOpenGLWidget::changeEvent(event);
  if (!HasEngine()) return;
  if (event->type() == QEvent::ActivationChange) Application::ReportFocus(isActiveWindow());
  if (event->type() == QEvent::WindowStateChange) Application::ReportPause(isMinimized());
}

void Window::closeEvent(QCloseEvent* event) {
  // The host ends the application between two frames, while the context is still there.
  event->ignore();
  if (HasEngine()) Application::Quit();
}

bool Window::eventFilter(QObject*, QEvent* event) {
  const bool isPress = event->type() == QEvent::KeyPress;
  if (!isPress && event->type() != QEvent::KeyRelease) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  if (key.key() != Qt::Key_Escape || !HasEngine()) return false;
  if (key.isAutoRepeat()) return true;
  // The release of the last press may have gone to another window.
  if (isPress) Input::ReportUp(Key::Escape);
  (isPress ? Input::ReportDown : Input::ReportUp)(Key::Escape);
  return true;
}

void Window::Report(PointerInput::Kind kind, const QSinglePointEvent& event, Vector2 scroll) const {
  if (!HasEngine()) return;
  const QPointF fromTop = event.position() * devicePixelRatio();
  const Vector2 position{static_cast<float>(fromTop.x()),
                         static_cast<float>(PixelSize().y - fromTop.y())};
  Input::ReportPointer({kind, position, scroll});
}

}  // namespace platform
