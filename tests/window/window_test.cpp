/*
 * Drives a desktop window from tests and checks the pixels it shows. The hosts share one window
 * system, made on first use and released in the global teardown. A step moves the test clock on
 * before the host runs, and a picture is a screenshot taken after such a step. The free functions
 * then read, compare and measure its pixels.
 */
#include "tests/window/window_test.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "platform/base/file.h"
#include "platform/base/format.h"
#include "platform/ui/types.h"
#include "tests/support/wait_until.h"

void platform::PrintTo(Color32 color, std::ostream* stream) {
  *stream << Format("({0}, {1}, {2}, {3})", +color.r, +color.g, +color.b, +color.a);
}

namespace tests {

using namespace platform;

namespace {

/// Connects when a test first needs it, and lets go before main() returns, as Qt requires.
class Display final : public testing::Environment {
 public:
  WindowSystem& Connect() { return system_ ? *system_ : system_.emplace("tests"); }
  void TearDown() override { system_.reset(); }

 private:
  std::optional<WindowSystem> system_;
};

// GoogleTest owns and deletes the object; this reference only borrows it.
Display& display = static_cast<Display&>(*testing::AddGlobalTestEnvironment(new Display));

}  // namespace

WithDesktopHost::WithDesktopHost() : host(display.Connect(), "Test") {}

WindowTest::WindowTest() { RegisterUiTypes(); }

WindowTest::WindowTest(ApplicationSettings settings) : EngineTest(std::move(settings)) {
  RegisterUiTypes();
}

void WindowTest::Step(double seconds) {
  clock.Advance(std::chrono::round<Duration>(std::chrono::duration<double>(seconds)));
  host.Step();
}

bool WindowTest::StepUntil(const std::function<bool()>& condition, double secondsEach) {
  // Tests the condition first, so nothing steps if it already holds. The 30 s limit is real time,
  // whatever secondsEach adds to the test clock.
  return WaitUntil([&] { return condition() || (Step(secondsEach), condition()); });
}

Ref<Texture2D> WindowTest::Look() {
  Step();
  const Ref<Texture2D> picture = MakeAsset<Texture2D>(host.Screenshot());
  SaveForViewing(*picture);
  return picture;
}

void WindowTest::SaveForViewing(const Texture2D& picture) {
  const char* folder = std::getenv("TAVO_TEST_PICTURES");
  if (!folder) return;
  // Counts across the whole process, so several pictures from one test get different names.
  static int count = 0;
  const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
  ReplaceFile(Format("{0}/{1}-{2}.png", folder, test, ++count), EncodePng(picture.ToPicture()));
}

Color32 PixelAt(const Ref<Texture2D>& picture, int x, int y) {
  return ToColor32(picture->GetPixel(x, y));
}

testing::Matcher<Color32> LooksLike(Color32 color, int tolerance) {
  const auto distance = [color](Color32 other) {
    // The largest channel difference decides: (10, 20, 30, 255) against (12, 20, 27, 255) gives 3,
    // which a tolerance of 3 accepts.
    return std::max({std::abs(other.r - color.r), std::abs(other.g - color.g),
                     std::abs(other.b - color.b), std::abs(other.a - color.a)});
  };
  return testing::ResultOf("distance from " + testing::PrintToString(color), distance,
                           testing::Le(tolerance));
}

Rect ExtentOf(const Ref<Texture2D>& picture, const testing::Matcher<Color32>& matcher) {
  int left = picture->Width(), bottom = picture->Height(), right = 0, top = 0;
  for (int y = 0; y < picture->Height(); ++y) {
    for (int x = 0; x < picture->Width(); ++x) {
      if (!matcher.Matches(PixelAt(picture, x, y))) continue;
      left = std::min(left, x);
      // Right and top are exclusive: a lone match at (4, 7) gives corners (4, 7) and (5, 8).
      right = std::max(right, x + 1);
      bottom = std::min(bottom, y);
      top = y + 1;
    }
  }
  // Any match sets top to at least 1, so 0 means none.
  if (top == 0) return {};
  return Rect::FromCorners({static_cast<float>(left), static_cast<float>(bottom)},
                           {static_cast<float>(right), static_cast<float>(top)});
}

}  // namespace tests
