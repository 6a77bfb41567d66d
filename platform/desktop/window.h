#pragma once

#include <QMouseEvent>
#include <QOpenGLWidget>

#include "platform/base/event.h"
#include "platform/scene/input.h"

namespace platform {

/// The phone's screen: it passes the mouse, the wheel, Escape, focus and closing on to the engine
/// while there is one. Other widgets, such as the web view, can be its children.
class Window final : public QOpenGLWidget {
 public:
  /// Shows itself. Raises NotSupportedError when it gets no OpenGL context.
  explicit Window(const QString& title);

  /// In the display's own pixels, which are the engine's.
  Vector2Int PixelSize() const;

  /// It has lost its picture.
  Event<> onResized;

 private:
  void resizeGL(int, int) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  void Report(PointerInput::Kind kind, const QSinglePointEvent& event, Vector2 scroll = {}) const;
};

}  // namespace platform
