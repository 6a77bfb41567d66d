#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// Names a fiber of the FiberHelper's, also before it has started.
class FiberWrapper {
 public:
  /// Frame thread only.
  bool IsRunning() const { return fiber_.IsRunning(); }

 private:
  friend class FiberHelper;

  platform::FiberHandle fiber_;
  /// The latest request that waits for a drain: a fiber to start, or an empty one to stop.
  std::optional<platform::Fiber> processor_;
};

/// Gets work onto the frame thread, and runs fibers for code without an active component.
///
/// On the frame thread a request is carried out at once. From any other it waits for the next
/// frame, where the requests about fibers come before the actions. After an error out of an action
/// the rest wait one more frame. Other threads must be done with it before it is destroyed.
class FiberHelper final : public SBehaviour {
 public:
  using Wrapper = std::shared_ptr<FiberWrapper>;

  /// Makes it when there is none, which on another thread raises InvalidOperationError.
  static platform::Ref<FiberHelper> main();
  static void Init() { main()->SetEnabled(true); }
  static constexpr bool Enable() { return true; }

  Wrapper StartFiberMain(platform::Fiber fiber);
  /// An empty fiber only stops the old one.
  void RestartFiberMain(const Wrapper& wrapper, platform::Fiber fiber);
  void StopFiberMain(const Wrapper& wrapper) { RestartFiberMain(wrapper, platform::Fiber()); }

  /// An empty action is ignored.
  void InvokeMainThread(std::function<void()> action);

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

  bool IsOnFrameThread() const { return std::this_thread::get_id() == mainThread_; }
  void TakeQueues();
  void CarryOut(const Wrapper& wrapper);

  const std::thread::id mainThread_ = std::this_thread::get_id();

  /// Guards the two queues and every wrapper's waiting request.
  std::mutex mutex_;
  std::vector<Wrapper> fibers_;
  std::vector<std::function<void()>> actions_;
  std::atomic<bool> isDirty_ = false;

  /// What the drain has still to do.
  std::deque<Wrapper> dueFibers_;
  std::deque<std::function<void()>> dueActions_;
};

}  // namespace ZAvedureve
