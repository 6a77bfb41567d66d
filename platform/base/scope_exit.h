#pragma once

#include <utility>

namespace platform {

/// Runs an action when its scope is left, also by an error.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  // An action that raises ends the program, as any error out of a destructor does.
  // NOLINTNEXTLINE(bugprone-exception-escape): the actions given to it release and restore only.
  ~ScopeExit() { action_(); }
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

 private:
  Action action_;
};

}  // namespace platform
