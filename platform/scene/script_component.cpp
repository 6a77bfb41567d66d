/*
 * Starts a component's fibers and stops them. A run is shared by the component's list and the
 * handle given to the caller, so the handle can still be asked about a run that the list has
 * dropped.
 */
#include "platform/scene/script_component.h"

#include "platform/base/console.h"
#include "platform/base/format.h"
#include "platform/scene/fiber_scheduler.h"
#include "platform/scene/lifecycle.h"

namespace platform {

bool FiberHandle::IsRunning() const { return run_ && !run_->stopped; }

void ScriptComponent::Describe(TypeBuilder<ScriptComponent>& type) { type.Base<Behaviour>(); }

FiberHandle ScriptComponent::StartFiber(Fiber fiber) {
  if (!fiber) throw ArgumentError("There is no fiber to start");
  if (!Lifecycle::CanRun(*this)) {
    Console::Error(Format("No fiber can start on {0}: it is inactive", Ref<Component>(this)));
    return {};
  }
  // Clearing out only before the list would grow keeps a start cheap among many fibers.
  if (fibers_.size() == fibers_.capacity()) {
    std::erase_if(fibers_, [](const auto& run) { return run->stopped; });
  }
  FiberHandle handle;
  handle.run_ = fibers_.emplace_back(std::make_shared<FiberRun>(std::move(fiber)));
  // The run is in the list before it starts, so StopAllFibers also reaches it when called during
  // its first stretch.
  Service<FiberScheduler>::Get().Start(handle.run_);
  return handle;
}

void ScriptComponent::StopFiber(const FiberHandle& handle) {
  if (const auto run = handle.run_) run->Stop();
}

void ScriptComponent::StopAllFibers() {
  // Emptying the member first keeps the loop's vector fixed if a Stop leads to another start or
  // stop on this component.
  for (const auto& run : std::exchange(fibers_, {})) run->Stop();
}

}  // namespace platform
