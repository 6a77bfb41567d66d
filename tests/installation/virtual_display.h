#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/installation/child_process.h"
#include "tests/support/temporary_folder.h"

namespace tests {

/// In pixels from the top left corner.
struct Spot {
  int x = 0, y = 0;
};

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// An X server of one's own, with a screen that the app's window just fills.
class VirtualDisplay {
 public:
  static constexpr int kWidth = 405, kHeight = 720;

  /// Raises IoError, as all the rest does.
  VirtualDisplay();

  /// "DISPLAY=:n", for a program's environment.
  const std::string& Variable() const { return variable_; }

  /// As the screen is at this moment.
  Rgb ColorAt(Spot spot) const;

  void Click(Spot spot) const;
  /// "\n" is the Enter key.
  void Type(const std::string& text) const;

 private:
  void SendInput(std::vector<std::string> arguments) const;

  TemporaryFolder folder_;
  ChildProcess server_;
  std::string variable_;
};

}  // namespace tests
