#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/console.h"

namespace tests {

/// Keeps the console's lines, from any thread. An error or exception line that the test has not
/// taken by the end fails it, so nothing that the engine swallows goes unseen.
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();

  /// Every line so far, of any kind.
  std::vector<std::string> Lines() const;
  /// The error and exception lines since the last call.
  std::vector<std::string> TakeErrors();

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_, errors_;
  platform::ScopedSubscription subscription_;
};

}  // namespace tests
