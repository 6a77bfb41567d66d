/*
 * Drives the whole app the way a user would, on fake devices and a fake service. Time passes only
 * while a helper runs frames, so the helpers either run a fixed number or wait for a condition.
 * Buttons are found through the method that the scene bound to them, which tests that binding as
 * well.
 */
#include "app_test.h"

#include <algorithm>
#include <cmath>

#include "app/dialogs/ui_confirm.h"
#include "app/dialogs/ui_toast.h"
#include "app/dialogs/user_controller.h"
#include "app/home/game_record_list.h"
#include "app/kiosk/qr_login_page.h"
#include "app/launch.h"
#include "app/navigation/page_controller.h"
#include "platform/ui/button.h"
#include "service_client/r_app.h"
#include "tests/support/pointer.h"

namespace Tavo::Vazodez {

using platform::BoundCall;
using platform::Button;
using platform::EngineObject;
using platform::Input;
using platform::Key;
using platform::Ref;
using platform::Scenes;

Phone::~Phone() {
  // Runs after the engine has gone, as Phone is the earlier base, but while the fakes below still
  // exist.
  if (const auto app = CVA::RApp::FindDefault()) app->Dispose();
}

AppTest::AppTest() : EngineTest(AppSettings(TAVO_ASSET_FOLDER)) { Launch(); }

void AppTest::OpenHome(std::string_view cookie) {
  // The comma ends the entry, as in the text from GetSavableCookie.
  secrets.Write("cva.cookie", std::string(cookie) + ",");
  ASSERT_TRUE(RunUntil([] {
    const Ref<GameRecordList> list = The<GameRecordList>();
    return list && !list->views().empty();
  }));
}

void AppTest::OpenScanner() {
  Tap(PageController::main(), "OpenNewGame");
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(The<QrLoginPage>()->image->GetTexture()); }));
}

// Rounded, because a quotient just below a whole number would lose a frame in the cast: 2.96 s is
// 148 frames.
void AppTest::RunFor(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / 0.02))); }

void AppTest::PressBackKey() {
  Input::ReportDown(Key::Escape);
  RunFrame();
  Input::ReportUp(Key::Escape);
  RunFrame();
}

void AppTest::Tap(const Ref<EngineObject>& target, std::string_view method) {
  for (const Ref<Button>& button : Scenes::FindAll<Button>()) {
    for (const BoundCall& call : button->onClick.calls) {
      if (call.target != target || call.method != method) continue;
      tests::Click(button);
      // Stops at the first match, so one tap is one click, and the lists that the click may change
      // are not walked further.
      return RunFrame();
    }
  }
  // Ends this helper alone; the calling test goes on with the failure recorded.
  FAIL() << "No button on the screen calls " << method;
}

void AppTest::TapSignOut() {
  Tap(The<UserController>(), "Signout");
  RunFor(0.4);
  Tap(UIConfirm::main(), "Ok");
}

std::string AppTest::Toast() {
  const Ref<UIToast> toast = UIToast::main();
  return IsShown(toast->ui) ? toast->textGroup->text() : "";
}

std::vector<std::string> AppTest::AllLines() {
  std::vector<std::string> lines = console.Lines();
  // Take empties the capture, so a second call lacks these lines. They follow the console's,
  // whatever the order in time.
  std::ranges::move(log.Take(), std::back_inserter(lines));
  return lines;
}

void ScriptedAppTest::AwaitRefresh() {
  // The list is read on another thread, and is asked for again only once it has been taken in.
  const int fetches = service.Count("/api/Document/List");
  // One more fetch would not do, as its answer may still be on the way. If 5 were counted, the
  // sixth carries the new state and the seventh shows that the sixth has been taken in.
  ASSERT_TRUE(RunUntil([&] { return service.Count("/api/Document/List") >= fetches + 2; }));
}

}  // namespace Tavo::Vazodez
