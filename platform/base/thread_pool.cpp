#include "platform/base/thread_pool.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/base/scope_exit.h"

namespace platform {

ThreadPool& ThreadPool::Shared() {
  // Closed at exit but never destroyed, so that a late Post from another static is harmless.
  static auto& pool = *new ThreadPool(std::max(4U, std::thread::hardware_concurrency()));
  static const ScopeExit closer([] { pool.Close(); });
  return pool;
}

void ThreadPool::Post(Work work, Duration delay) {
  const std::lock_guard lock(mutex_);
  if (closed_) return;
  waiting_.emplace(std::chrono::steady_clock::now() + delay, std::move(work));
  if (threads_.size() < std::min(running_ + waiting_.size(), mostThreads_)) {
    threads_.emplace_back(&ThreadPool::Serve, this);
  }
  workChanged_.notify_all();
}

void ThreadPool::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  workEnded_.wait(lock, [this] { return running_ == 0 && waiting_.empty(); });
}

void ThreadPool::Close() {
  Schedule dropped;  // Outlives the lock: destroying work may post more.
  std::vector<std::thread> threads;
  {
    const std::lock_guard lock(mutex_);
    closed_ = true;
    dropped.swap(waiting_);
    threads.swap(threads_);
  }
  workChanged_.notify_all();
  workEnded_.notify_all();
  for (std::thread& thread : threads) thread.join();
}

void ThreadPool::Serve() {
  std::unique_lock lock(mutex_);
  while (!closed_) {
    if (waiting_.empty()) {
      workChanged_.wait(lock);
    } else if (const auto due = waiting_.begin()->first; due > std::chrono::steady_clock::now()) {
      workChanged_.wait_until(lock, due);
    } else {
      Work work = std::move(waiting_.extract(waiting_.begin()).mapped());
      ++running_;
      lock.unlock();
      RunGuarded(std::exchange(work, nullptr));
      lock.lock();
      --running_;
      workEnded_.notify_all();
    }
  }
}

}  // namespace platform
