/*
 * Tests how the host turns window events into engine input and how a whole application starts,
 * pauses and ends. The first tests send Qt events straight to the fixture's window and look at the
 * input after a frame. The later ones run the application in a child process, where a witness
 * component writes its callbacks to standard error, and the parent matches that text and the exit
 * code. The order of words in an expected text is therefore the order of events under test.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include "platform/base/thread_pool.h"
#include "platform/desktop/desktop_application.h"
#include "platform/graphics/camera.h"
#include "platform/net/http_facility.h"
#include "platform/scene/input.h"
#include "platform/scene/screen.h"
#include "platform/storage/preference_store.h"
#include "tests/support/wait_until.h"
#include "tests/window/window_test.h"

namespace tests {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::ExitedWithCode;
using Kind = PointerInput::Kind;

// Takes the first top-level widget, so it needs a window to exist already and fails if there is
// none.
QWidget& TheWindow() { return *QApplication::topLevelWidgets().at(0); }

/// As the display would.
void Send(QEvent&& event) { QApplication::sendEvent(TheWindow().windowHandle(), &event); }

// Positions are in window coordinates, with y counted down from the top. `button` is the one that
// changed, `held` all that are down after the event, so a move has no button of its own and a
// release leaves its button out of `held`.
void SendMouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
  Send(QMouseEvent(type, at, TheWindow().mapToGlobal(at), button, held, {}));
}

/// Writes what happens to it to the standard error stream.
class Witness : public Behaviour {
  void OnApplicationPause(bool paused) override { std::cerr << (paused ? "pause " : "resume "); }
  void OnApplicationQuit() override { std::cerr << "quit "; }
  void OnDestroy() override { std::cerr << "destroy "; }
};

// The window is 720 pixels high and engine positions count up from the bottom, so y = 20 becomes
// 700 and y = 30 becomes 690. Moves without a press and the right button leave no trace. A drag
// keeps reporting outside the window, here at x = -5.
TEST_F(WindowTest, TheLeftButtonIsTheFingerAndNothingIsLostBetweenFrames) {
  SendMouse(QEvent::MouseMove, {1, 1}, Qt::NoButton, Qt::NoButton);
  SendMouse(QEvent::MouseButtonPress, {1, 1}, Qt::RightButton, Qt::RightButton);
  SendMouse(QEvent::MouseButtonRelease, {1, 1}, Qt::RightButton, Qt::NoButton);
  SendMouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
  SendMouse(QEvent::MouseMove, {-5, 30}, Qt::NoButton, Qt::LeftButton);
  SendMouse(QEvent::MouseButtonRelease, {-5, 30}, Qt::LeftButton, Qt::NoButton);
  // A wheel notch is 120 units in Qt, so -240 arrives as -2.
  Send(QWheelEvent({7, 700}, {}, {}, {0, -240}, {}, {}, Qt::NoScrollPhase, false));
  RunFrame();
  EXPECT_THAT(
      std::vector(Input::Pointer().begin(), Input::Pointer().end()),
      ElementsAre(PointerInput{Kind::Down, {10, 700}}, PointerInput{Kind::Move, {-5, 690}},
                  PointerInput{Kind::Up, {-5, 690}}, PointerInput{Kind::Wheel, {7, 20}, {0, -2}}));
  // Input lasts one frame; the next one starts empty.
  RunFrame();
  EXPECT_TRUE(Input::Pointer().empty());
}

TEST_F(WindowTest, EscapeIsTheBackKeyAndHoldingItIsOnePress) {
  Send(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
  RunFrame();
  EXPECT_TRUE(Input::WentDown(Key::Escape));

  // A held key repeats as release and press pairs marked as automatic. Taking them at face value
  // would make a new press of each pair.
  Send(QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, {}, {}, /*autorep=*/true));
  Send(QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}, {}, /*autorep=*/true));
  RunFrame();
  EXPECT_FALSE(Input::WentDown(Key::Escape));
  EXPECT_TRUE(Input::IsHeld(Key::Escape));

  Send(QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, {}));
  Send(QKeyEvent(QEvent::KeyPress, Qt::Key_A, {}));
  RunFrame();
  EXPECT_FALSE(Input::IsHeld(Key::Escape));
}

TEST_F(WindowTest, TheScreenFollowsTheWindowsSize) {
  // The background has alpha 0, yet the window is expected to show opaque green.
  NewObject("Camera")->AddComponent<Camera>()->backgroundColor = {0, 1, 0, 0};
  Step();
  TheWindow().resize(500, 400);
  // A resize may reach the engine some frames later, so the test steps until the size has changed.
  ASSERT_TRUE(StepUntil([] { return Screen::Size() == Vector2Int{500, 400}; }));
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 500, 400}));
  EXPECT_EQ(ExtentOf(Look(), LooksLike({0, 255, 0, 255})), Screen::SafeArea());
}

/// Each test runs the whole application in a process of its own.
class DesktopApplicationTest : public testing::Test {
 protected:
  // The threadsafe style starts the test program anew for each child instead of only forking, so
  // the child does not inherit a process with threads and a window already in it.
  DesktopApplicationTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

  /// Calls `act` in each frame.
  [[noreturn]] static void RunApplication(const std::function<void()>& act) {
    int status = 0;
    {
      // std::exit does not unwind the stack. The inner block ends first so that the folder is
      // deleted before the process goes.
      const TemporaryFolder folder;
      setenv("XDG_DATA_HOME", folder.Path().c_str(), 1);
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
      status = RunDesktopApplication("Test", {.assetFolder = folder.Path()}, [&] {
        SceneObject::Create("Witness")->AddComponent<Witness>();
        Engine::Current().onInput.Subscribe(act);
      });
    }
    std::exit(status);
  }

  /// A process that ends on the spot would leave a folder behind, so this makes none.
  [[noreturn]] static void RunWith(const char* variable, const char* value) {
    setenv(variable, value, 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    // Quitting is the start function here, so if a window did open the application would end
    // instead of hanging the test.
    std::exit(RunDesktopApplication("Test", {.assetFolder = "."}, Application::Quit));
  }
};

TEST_F(DesktopApplicationTest, SaysWhatIsMissingAndFails) {
  EXPECT_EXIT(RunWith("DISPLAY", ""), ExitedWithCode(1), "Cannot open a window: no display");
  EXPECT_EXIT(RunWith("QT_XCB_GL_INTEGRATION", "none"), ExitedWithCode(1),
              "Cannot open a window.*OpenGL");
}

TEST_F(DesktopApplicationTest, ClosingAndSignalsEndItInGoodOrder) {
  const auto signalOnce = [](int signal) {
    // `act` runs in each frame, but the signal must come once. The first call raises it and leaves
    // 0 behind, and raising 0 sends nothing.
    return [signal]() mutable { std::raise(std::exchange(signal, 0)); };
  };
  EXPECT_EXIT(RunApplication([] { TheWindow().close(); }), ExitedWithCode(0), "quit destroy");
  EXPECT_EXIT(RunApplication(signalOnce(SIGTERM)), ExitedWithCode(0), "quit destroy");
  EXPECT_EXIT(RunApplication(signalOnce(SIGINT)), ExitedWithCode(0), "quit destroy");
}

TEST_F(DesktopApplicationTest, MinimisingPausesIt) {
  const auto minimiseAndRestore = [] {
    TheWindow().setWindowState(Qt::WindowMinimized);
    TheWindow().setWindowState(Qt::WindowNoState);
    Application::Quit();
  };
  EXPECT_EXIT(RunApplication(minimiseAndRestore), ExitedWithCode(0), "pause resume quit");
}

TEST_F(DesktopApplicationTest, WorkOnThePoolEndsBeforeTheServicesGo) {
  const auto quitDuringWork = [] {
    static std::atomic<bool> started = false;
    // The work starts while the engine lives, waits until it is gone and then still needs the
    // other services. If the engine never goes, nothing is written and the match fails.
    ThreadPool::Shared().Post([] {
      started = true;
      if (!WaitUntil([] { return !Service<Engine>::Find(); })) return;
      // Long enough for a host that does not wait to be found out.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const bool isServed = Service<PreferenceStore>::Find() && Service<HttpFacility>::Find();
      std::cerr << (isServed ? "served" : "abandoned");
    });
    // Quitting before the work has begun would prove nothing about waiting for it.
    if (WaitUntil([] { return started.load(); })) Application::Quit();
  };
  EXPECT_EXIT(RunApplication(quitDuringWork), ExitedWithCode(0), "served");
}

TEST_F(DesktopApplicationTest, OnAHighDensityDisplayItWorksInTheDisplaysOwnPixels) {
  const auto press = [] {
    // The first frame has no input and sends the press; a later frame sees it and reports. At
    // scale 2 the window's 720 units are 1440 pixels, and y = 20 is 40 pixels from the top, so
    // 1440 - 40 = 1400.
    if (Input::Pointer().empty()) {
      return SendMouse(QEvent::MouseButtonPress, {10, 20}, Qt::LeftButton, Qt::LeftButton);
    }
    std::cerr << Screen::Size().y << " " << Input::Pointer().front().position.y;
    Application::Quit();
  };
  // The variable is set inside the statement, so only the child process gets the scale.
  EXPECT_EXIT((setenv("QT_SCALE_FACTOR", "2", 1), RunApplication(press)), ExitedWithCode(0),
              "1440 1400");
}

}  // namespace
}  // namespace tests
