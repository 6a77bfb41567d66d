#include "platform/base/frame_queue.h"

#include "platform/base/console.h"

namespace platform {

std::shared_ptr<FrameQueue> FrameQueue::Open(const Clock& clock) {
  auto queue = std::make_shared<FrameQueue>(clock);
  SetCurrent(queue);
  return queue;
}

void FrameQueue::Post(Work work, Duration delay) {
  const std::lock_guard lock(mutex_);
  if (clock_) waiting_.emplace(clock_->Now() + delay, std::move(work));
}

void FrameQueue::RunDue() {
  Schedule due;
  {
    const std::lock_guard lock(mutex_);
    if (waiting_.empty()) return;
    const Duration now = clock_->Now();
    while (!waiting_.empty() && waiting_.begin()->first <= now) {
      due.insert(due.end(), waiting_.extract(waiting_.begin()));
    }
  }
  for (auto& [time, work] : due) RunGuarded(std::exchange(work, nullptr));
}

void FrameQueue::Close() {
  // First, so that a task abandoned below has its waiters dropped too, not resumed in place.
  SetCurrent(nullptr);
  Schedule dropped;  // Outlives the lock: destroying work may post more.
  const std::lock_guard lock(mutex_);
  clock_ = nullptr;
  dropped.swap(waiting_);
}

}  // namespace platform
