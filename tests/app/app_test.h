#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/scene/scenes.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/protected_store.h"
#include "tests/fakes/fake_camera.h"
#include "tests/fakes/fake_service.h"
#include "tests/fakes/fake_web_view.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace Tavo::Vazodez {

/// All of a phone but its network.
struct Phone {
  /// The default application object would otherwise last into the next test.
  ~Phone();

  tests::FakeWebViews webViews;
  tests::FakeCamera camera;
  platform::MemoryPreferenceStore preferences;
  platform::MemoryProtectedStore secrets;
  platform::ServiceScope<platform::PreferenceStore> preferenceScope{preferences};
  platform::ServiceScope<platform::ProtectedStore> secretScope{secrets};
};

/// The app with its shipped scenes, launched but before its first frame. What must outlast the
/// engine, as the HTTP facility must, goes into an earlier base.
class AppTest : protected Phone, public tests::EngineTest {
 protected:
  AppTest();

  /// The scene's component of that type, active or not.
  template <class T>
  static platform::Ref<T> The() {
    return platform::Scenes::FindFirst<T>(platform::Inactive::Include);
  }

  static bool IsShown(const platform::Ref<platform::SceneMember>& member) {
    return member->GetSceneObject()->IsActiveInHierarchy();
  }

  /// Runs until the main scene shows records, as for a user who signed in with `cookie` last time.
  void OpenHome(std::string_view cookie);
  /// Runs until the camera's frames are being decoded.
  void OpenScanner();

  /// In frames of 0.02 s.
  void RunFor(double seconds);
  /// Down in one frame and up in the next.
  void PressBackKey();
  /// Touches the button that the scene has bound to this method.
  void Tap(const platform::Ref<platform::EngineObject>& target, std::string_view method);
  /// Asks to sign out, and says yes.
  void TapSignOut();

  /// What the toast says; empty while it is hidden.
  static std::string Toast();

  /// The lines of the console, and those of the framework's log that have not been taken.
  std::vector<std::string> AllLines();

  tests::LogCapture log{ZAvedureve::SLogType::Development};
};

struct WithFakeService {
  tests::FakeService service;
};

class ScriptedAppTest : protected WithFakeService, public AppTest {
 protected:
  using Health = tests::FakeService::Health;

  void OpenHome() { AppTest::OpenHome(tests::FakeService::kCookie); }
  /// Runs until the home page shows what the service holds now, pictures aside.
  void AwaitRefresh();
};

}  // namespace Tavo::Vazodez
