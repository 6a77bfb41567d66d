#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "tests/support/console_capture.h"
#include "tests/support/temporary_folder.h"

namespace tests {

/// An engine on a manual clock. Its assets are in a temporary folder, where its two scenes are
/// "First.json" and "Second.json".
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  /// With other assets and scenes.
  explicit EngineTest(platform::ApplicationSettings settings);

  /// Advances the clock and runs one frame.
  void RunFrame(double seconds = 0.02);
  void RunFrames(int count, double secondsEach = 0.02);
  /// Runs frames until `condition` holds, for what other threads bring about.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double secondsEach = 0.02);

  /// Loads this text as the scene "First".
  void LoadScene(std::string_view json);

  /// An object of the active scene, active or not, by its path from the root: "Canvas/Title".
  static platform::Ref<platform::SceneObject> Find(std::string_view path);

  static platform::Ref<platform::SceneObject> NewObject(
      std::string name, const platform::Ref<platform::SceneMember>& parent = nullptr,
      platform::TransformKind kind = platform::TransformKind::Plain);

  ConsoleCapture console;
  TemporaryFolder folder;
  platform::ManualClock clock;
  platform::Engine engine;
};

}  // namespace tests
