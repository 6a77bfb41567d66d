#pragma once

#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace platform {

/// The connection to the display. A process makes one, once, on its frame thread, and keeps it for
/// as long as it has a DesktopHost.
class WindowSystem {
 public:
  /// `program` is the first word of the command line. Without a display this says so and ends the
  /// process with status 1, as Qt leaves no way back; without OpenGL it raises NotSupportedError.
  explicit WindowSystem(std::string program);
  ~WindowSystem();

 private:
  // Qt keeps pointers to all of these.
  std::string program_;
  std::vector<char*> arguments_;
  int argumentCount_ = 1;
  std::unique_ptr<QApplication> application_;
};

}  // namespace platform
