#include "platform/base/executor.h"

#include "platform/base/thread_pool.h"

namespace platform {
namespace {

thread_local std::shared_ptr<Executor> threadExecutor;

}  // namespace

std::shared_ptr<Executor> Executor::Current() {
  if (threadExecutor) return threadExecutor;
  // The shared pool is never destroyed, so the pointer needs no owner.
  return {std::shared_ptr<void>(), &ThreadPool::Shared()};
}

void Executor::SetCurrent(std::shared_ptr<Executor> executor) {
  threadExecutor = std::move(executor);
}

}  // namespace platform
