#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace Tavo::Vazodez {

/// Carries work from any thread to the one that runs it.
class ActionQueue {
 public:
  /// An empty action is ignored.
  void Push(std::function<void()> action);

  /// Runs, oldest first, the actions that are there when it is called. An error out of one goes on
  /// to the caller, and leaves those behind it queued.
  void RunPending();

 private:
  std::mutex mutex_;
  std::deque<std::function<void()>> actions_;
};

}  // namespace Tavo::Vazodez
