#include "framework/runtime/threads/update_check_thread.h"

#include <condition_variable>
#include <mutex>

#include <sys/resource.h>
#include <unistd.h>

#include "framework/runtime/threads/thread_name.h"
#include "platform/base/console.h"

namespace ZAvedureve {

using platform::Duration;
using platform::RunGuarded;

namespace {

constexpr int kLowestPriority = 19;

/// False when a stop was asked for, which cuts the sleep short.
bool Sleep(Duration span, const std::stop_token& stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, stop, span, [] { return false; });
  return !stop.stop_requested();
}

}  // namespace

UpdateCheckThread::~UpdateCheckThread() {
  if (thread_.get_id() == std::this_thread::get_id()) thread_.detach();
}

UpdateCheckThread& UpdateCheckThread::Instance() {
  static UpdateCheckThread instance;
  static std::once_flag started;
  std::call_once(started, &UpdateCheckThread::Start, instance);
  return instance;
}

void UpdateCheckThread::Start() {
  Update();
  if (thread_.joinable()) return;
  thread_ = std::jthread([this](const std::stop_token& stop) { Watch(stop); });
}

void UpdateCheckThread::Watch(const std::stop_token& stop) {
  NameCurrentThread("UpdateCheckThread");
  setpriority(PRIO_PROCESS, gettid(), kLowestPriority);
  while (Sleep(checkPeriod_, stop)) {
    const Duration now = clock_.Now();
    if (now - lastUpdate_.load() > std::chrono::milliseconds(timeoutMs())) {
      RunGuarded([this] { onTimeout.Raise(); });
      return;
    }
  }
}

}  // namespace ZAvedureve
