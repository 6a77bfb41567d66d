#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "platform/desktop/desktop_host.h"
#include "platform/graphics/texture.h"
#include "platform/math/rect.h"
#include "tests/support/engine_test.h"

namespace platform {
void PrintTo(Color32 color, std::ostream* stream);
}

namespace tests {

/// A base of its own, so that the host is made before the engine and goes after it.
struct WithDesktopHost {
  WithDesktopHost();

  platform::DesktopHost host;
};

/// An EngineTest in a real window, 405 x 720 pixels, with the real render device.
class WindowTest : protected WithDesktopHost, public EngineTest {
 protected:
  WindowTest();
  /// With other assets and scenes.
  explicit WindowTest(platform::ApplicationSettings settings);

  /// As RunFrame and RunUntil, but the window and the devices take their turn too.
  void Step(double seconds = 0.02);
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, double secondsEach = 0.02);

  /// Takes a step and gives what the window then shows, in the screen's coordinates.
  platform::Ref<platform::Texture2D> Look();

  /// Where TAVO_TEST_PICTURES names a folder, each picture that a test looks at is saved there.
  static void SaveForViewing(const platform::Texture2D& picture);
};

platform::Color32 PixelAt(const platform::Ref<platform::Texture2D>& picture, int x, int y);

/// Allows each channel a little for rounding.
testing::Matcher<platform::Color32> LooksLike(platform::Color32 color, int tolerance = 3);

/// The smallest rectangle around the pixels that match; empty when none does.
platform::Rect ExtentOf(const platform::Ref<platform::Texture2D>& picture,
                        const testing::Matcher<platform::Color32>& matcher);

}  // namespace tests
