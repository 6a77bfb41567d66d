#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/base/event.h"

namespace platform {

enum class LineKind { Information, Warning, Error, Exception };

constexpr auto NamesOf(LineKind) {
  return ConsecutiveNames("Information", "Warning", "Error", "Exception");
}

/// The engine's own log. Any thread.
class Console {
 public:
  static void Write(LineKind kind, std::string_view text);
  static void Information(std::string_view text) { Write(LineKind::Information, text); }
  static void Warning(std::string_view text) { Write(LineKind::Warning, text); }
  static void Error(std::string_view text) { Write(LineKind::Error, text); }
  static void Exception(const std::exception& error);
  static void Exception(const std::exception_ptr& error);

  /// Whether lines of a kind end with the call stack; none do at first.
  static bool HasStackTrace(LineKind kind);
  static void SetHasStackTrace(LineKind kind, bool value);

  /// While this has subscribers they get the lines, in place of the standard error stream.
  static Event<LineKind, std::string_view>& OnLine();
};

/// The calling thread's stack, innermost first, one "  at function" a line.
std::string StackTrace();

/// Runs `action`; an error out of it goes to the console and no further. True when there was none.
template <class Action>
bool RunGuarded(Action&& action) noexcept {
  try {
    std::forward<Action>(action)();
    return true;
  } catch (...) {
    Console::Exception(std::current_exception());
    return false;
  }
}

}  // namespace platform
