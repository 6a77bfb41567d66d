/*
 * Passes functions between threads through a deque guarded by one mutex.
 */
#include "app/network/action_queue.h"

namespace Tavo::Vazodez {

void ActionQueue::Push(std::function<void()> action) {
  if (!action) return;
  const std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

void ActionQueue::RunPending() {
  std::unique_lock lock(mutex_);
  // The count is taken once, so an action that pushes another leaves it for the next call instead
  // of prolonging this one.
  for (std::size_t left = actions_.size(); left > 0; --left) {
    {
      const std::function<void()> action = std::move(actions_.front());
      actions_.pop_front();
      // Actions run unlocked, so they may call Push themselves without a deadlock.
      lock.unlock();
      action();
    }
    lock.lock();
  }
}

}  // namespace Tavo::Vazodez
