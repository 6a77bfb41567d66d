/*
 * Drives the engine from a Qt event loop or one step at a time, with both ways meeting in
 * RunFrame. A frame takes in the window's size and a stop signal before the engine runs, then
 * frees the textures that have gone. A resize between frames presents the renderer's screen list
 * again.
 */
#include "platform/desktop/desktop_host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <atomic>
#include <csignal>

#include "platform/base/console.h"
#include "platform/desktop/desktop_devices.h"
#include "platform/desktop/gl_render_device.h"
#include "platform/desktop/qt_picture.h"
#include "platform/desktop/window.h"
#include "platform/graphics/frame_renderer.h"
#include "platform/scene/engine.h"
#include "platform/scene/screen.h"

namespace platform {
namespace {

constexpr std::chrono::milliseconds kFrameInterval(16);

/// Notes SIGINT and SIGTERM in place of ending the process. A second signal does end it.
class StopSignals {
 public:
  StopSignals() {
    arrived_ = false;
    struct sigaction action {};
    // The flag is static because a handler gets no object.
    action.sa_handler = [](int) { arrived_ = true; };
    // SA_RESETHAND restores the default action of the signal that came, and SA_RESTART resumes
    // system calls it interrupted.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(SIGINT, &action, &interrupt_);
    sigaction(SIGTERM, &action, &terminate_);
  }
  ~StopSignals() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGTERM, &terminate_, nullptr);
  }

  bool HasOneArrived() const { return arrived_; }

 private:
  static inline std::atomic<bool> arrived_ = false;
  struct sigaction interrupt_ {
  }, terminate_{};
};

}  // namespace

struct DesktopHost::Parts {
  explicit Parts(const std::string& title) : window(QString::fromStdString(title)) {}

  // Destruction runs upwards from the last member: the subscription ends before the devices and
  // the renderer go, and the window outlives all that refer to it.
  StopSignals stopSignals;
  Window window;
  GlRenderDevice renderDevice{window};
  ServiceScope<RenderDevice> renderDeviceScope{renderDevice};
  DesktopDevices devices{window};
  ScopedSubscription onResized;
};

DesktopHost::DesktopHost(WindowSystem&, const std::string& title)
    : parts_(std::make_unique<Parts>(title)) {
  // Until the next frame, the old picture is better than none.
  parts_->onResized = parts_->window.onResized.Subscribe([this] {
    // The window can change size before the engine is made or after it has gone.
    if (!Service<Engine>::Find()) return;
    RunGuarded([this] { parts_->renderDevice.Present(FrameRenderer::Current().ScreenList()); });
  });
}

DesktopHost::~DesktopHost() = default;

void DesktopHost::Step() {
  QCoreApplication::processEvents();
  // processEvents leaves out deferred deletions, so objects given to deleteLater would pile up
  // without this.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  RunFrame();
}

void DesktopHost::Run() {
  QEventLoop loop;
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  frames.callOnTimeout([&] {
    // An exception must not pass through Qt's event loop, so an error ends this frame and not the
    // loop.
    RunGuarded([this] { RunFrame(); });
    if (Application::IsQuitRequested()) loop.quit();
  });
  frames.start(kFrameInterval);
  RunFrame();
  // The first frame may already have asked to quit; entering the loop would run another one.
  if (!Application::IsQuitRequested()) loop.exec();
}

Picture DesktopHost::Screenshot() { return ToPicture(parts_->window.grab().toImage()); }

std::size_t DesktopHost::TextureCount() const { return parts_->renderDevice.TextureCount(); }

void DesktopHost::RunFrame() {
  if (const Vector2Int size = parts_->window.PixelSize(); size != Screen::Size()) {
    Screen::Report(size, {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
  }
  if (parts_->stopSignals.HasOneArrived()) Application::Quit();
  FrameRenderer::Current();  // Even an empty scene gets a picture.
  Engine::Current().RunFrame();
  parts_->renderDevice.FreeUnusedTextures();
}

}  // namespace platform
