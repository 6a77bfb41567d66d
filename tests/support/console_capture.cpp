/*
 * Collects console lines under a lock and reports errors nobody took as test failures.
 */
#include "tests/support/console_capture.h"

#include <gtest/gtest.h>

namespace tests {

using platform::LineKind;

// The subscription is the last member, so the mutex and lists exist before a line can arrive and
// outlive it.
ConsoleCapture::ConsoleCapture()
    : subscription_(platform::Console::OnLine().Subscribe([this](LineKind kind, auto text) {
        const std::lock_guard lock(mutex_);
        lines_.emplace_back(text);
        // Errors go into both lists, so taking them leaves Lines complete.
        if (kind == LineKind::Error || kind == LineKind::Exception) errors_.emplace_back(text);
      })) {}

ConsoleCapture::~ConsoleCapture() {
  for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Unexpected error line: " << line;
}

std::vector<std::string> ConsoleCapture::Lines() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

std::vector<std::string> ConsoleCapture::TakeErrors() {
  const std::lock_guard lock(mutex_);
  return std::exchange(errors_, {});
}

}  // namespace tests
