#include "framework/runtime/fiber_helper.h"

#include "framework/core/persistent_object.h"
#include "framework/runtime/shared_ref.h"
#include "platform/base/frame_queue.h"
#include "platform/base/scope_exit.h"

namespace ZAvedureve {

using platform::Executor;
using platform::Fiber;
using platform::FrameQueue;
using platform::InvalidOperationError;
using platform::NullReferenceError;
using platform::Ref;
using platform::ScopeExit;

namespace {

SharedRef<FiberHelper> current;

template <class T>
void MoveAll(std::vector<T>& from, std::deque<T>& to) {
  std::ranges::move(from, std::back_inserter(to));
  from.clear();
}

template <class T>
T TakeFront(std::deque<T>& queue) {
  T front = std::move(queue.front());
  queue.pop_front();
  return front;
}

}  // namespace

Ref<FiberHelper> FiberHelper::main() {
  if (Ref<FiberHelper> helper = current.Get()) return helper;
  if (!std::dynamic_pointer_cast<FrameQueue>(Executor::Current())) {
    throw InvalidOperationError("The FiberHelper must first be used on the frame thread");
  }
  return CreatePersistentObject("FiberHelper")->AddComponent<FiberHelper>();
}

FiberHelper::Wrapper FiberHelper::StartFiberMain(Fiber fiber) {
  auto wrapper = std::make_shared<FiberWrapper>();
  RestartFiberMain(wrapper, std::move(fiber));
  return wrapper;
}

void FiberHelper::RestartFiberMain(const Wrapper& wrapper, Fiber fiber) {
  if (!wrapper) throw NullReferenceError("There is no fiber wrapper");
  // Swapped, so that a fiber that never got to start is not destroyed under the lock.
  std::optional<Fiber> request = std::move(fiber);
  {
    const std::lock_guard lock(mutex_);
    wrapper->processor_.swap(request);
    if (!IsOnFrameThread()) {
      fibers_.push_back(wrapper);
      isDirty_ = true;
    }
  }
  // A copy, since the fiber may clear the variable that the caller has passed.
  if (IsOnFrameThread()) CarryOut(Wrapper(wrapper));
}

void FiberHelper::InvokeMainThread(std::function<void()> action) {
  if (!action) return;
  if (IsOnFrameThread()) return action();
  const std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
  isDirty_ = true;
}

void FiberHelper::OnCreate() {
  current.Set(this);
  GetSceneObject()->KeepAcrossLoads();
}

void FiberHelper::OnDestroy() { current.ClearIf(Ref<FiberHelper>(this)); }

void FiberHelper::OnFrame() {
  if (!isDirty_) return;
  TakeQueues();
  const ScopeExit resumeAfterError([this] {
    if (!dueFibers_.empty() || !dueActions_.empty()) isDirty_ = true;
  });
  while (!dueFibers_.empty()) CarryOut(TakeFront(dueFibers_));
  while (!dueActions_.empty()) TakeFront(dueActions_)();
}

void FiberHelper::TakeQueues() {
  const std::lock_guard lock(mutex_);
  isDirty_ = false;
  MoveAll(fibers_, dueFibers_);
  MoveAll(actions_, dueActions_);
}

void FiberHelper::CarryOut(const Wrapper& wrapper) {
  std::optional<Fiber> request;
  {
    const std::lock_guard lock(mutex_);
    wrapper->processor_.swap(request);
  }
  // A wrapper that was queued twice has had its latest request carried out already.
  if (!request) return;
  TryStopFiber(wrapper->fiber_);
  if (*request) wrapper->fiber_ = StartFiber(std::move(*request));
}

}  // namespace ZAvedureve
