#include "tests/installation/virtual_display.h"

#include <fstream>

#include "platform/base/file.h"
#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "platform/base/text.h"
#include "tests/support/wait_until.h"

namespace tests {
namespace {

using namespace platform;

constexpr std::string_view kServerLog = "server.log", kInputLog = "input.log";

/// The server prints the number that it has taken on a line of its own, once it listens.
std::optional<int> DisplayNumberIn(const std::filesystem::path& log) {
  const std::string output = FileExists(log) ? ReadFile(log) : "";
  if (!output.ends_with('\n')) return std::nullopt;
  for (const auto& line : Split(output, '\n')) {
    if (const auto number = TryParse<int>(line)) return number;
  }
  return std::nullopt;
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", Format("{0}x{1}x24", kWidth, kHeight),
               "-dpi", "96", "-nocursor", "-noreset", "-fbdir", folder_.Path()},
              {}, folder_.Path() / kServerLog) {
  const std::filesystem::path log = folder_.Path() / kServerLog;
  if (!WaitUntil([&] { return DisplayNumberIn(log).has_value(); })) {
    throw IoError("Xvfb did not start: " + ReadFile(log));
  }
  variable_ = Format("DISPLAY=:{0}", *DisplayNumberIn(log));
}

Rgb VirtualDisplay::ColorAt(Spot spot) const {
  // The server draws straight into this file, which ends with the rows of pixels.
  std::ifstream screen(folder_.Path() / "Xvfb_screen0", std::ios::binary);
  Rgb pixel = 0;
  constexpr std::streamoff kPixelSize = sizeof pixel;
  screen.seekg(kPixelSize * ((spot.y - kHeight) * kWidth + spot.x), std::ios::end);
  if (!screen.read(reinterpret_cast<char*>(&pixel), kPixelSize)) {
    throw IoError(Format("The screen has no pixel at {0}, {1}", spot.x, spot.y));
  }
  return pixel & 0xFFFFFF;
}

void VirtualDisplay::Click(Spot spot) const {
  SendInput({"mousemove", ToText(spot.x), ToText(spot.y), "click", "1"});
}

void VirtualDisplay::Type(const std::string& text) const {
  SendInput({"type", ReplaceAll(text, "\n", "\r")});
}

void VirtualDisplay::SendInput(std::vector<std::string> arguments) const {
  const std::filesystem::path log = folder_.Path() / kInputLog;
  arguments.insert(arguments.begin(), "xdotool");
  if (ChildProcess(std::move(arguments), {variable_}, log).Wait() != 0) {
    throw IoError("xdotool failed: " + ReadFile(log));
  }
}

}  // namespace tests
