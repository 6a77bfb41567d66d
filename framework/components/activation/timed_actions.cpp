#include "framework/components/activation/timed_actions.h"

#include "framework/core/scene_object_extension.h"
#include "framework/core/waits.h"

namespace ZAvedureve {

using platform::Fiber;
using platform::SceneEvent;
using platform::TimedWait;
using platform::TypeBuilder;

namespace {

/// The event must belong to the component that runs the fiber.
Fiber RaiseAfter(TimedWait wait, const SceneEvent<>* event) {
  co_yield wait;
  event->Raise();
}

}  // namespace

void ActiveEvent::Describe(TypeBuilder<ActiveEvent>& type) {
  type.Base<SBehaviour>()
      .Field("onStartDelay", &ActiveEvent::onStartDelay)
      .Field("onStart", &ActiveEvent::onStart)
      .Field("onEnableDelay", &ActiveEvent::onEnableDelay)
      .Field("onEnable", &ActiveEvent::onEnable)
      .Field("onDisable", &ActiveEvent::onDisable);
}

void ActiveEvent::OnDisable() {
  StopAllFibers();
  onDisable.Raise();
}

void ActiveEvent::Raise(const SceneEvent<>& event, float delay) {
  if (delay == 0) {
    event.Raise();
  } else {
    StartFiber(RaiseAfter(Waits::Wait(delay), &event));
  }
}

void DelayAction::Describe(TypeBuilder<DelayAction>& type) {
  type.Base<SBehaviour>().Field("delay", &DelayAction::delay).Field("action", &DelayAction::action);
}

void DelayAction::OnEnable() { StartFiber(RaiseAfter(TimedWait{delay}, &action)); }

void DelayActive::Describe(TypeBuilder<DelayActive>& type) {
  type.Base<SBehaviour>()
      .Field("delay", &DelayActive::delay)
      .Field("objects", &DelayActive::objects);
}

void DelayActive::OnEnable() {
  SceneObjectExtension::SetActive(objects, false);
  StartFiber(ActivateLater());
}

void DelayActive::OnDisable() {
  StopAllFibers();
  SceneObjectExtension::SetActive(objects, false);
}

Fiber DelayActive::ActivateLater() {
  co_yield TimedWait{delay};
  SceneObjectExtension::SetActive(objects, true);
}

}  // namespace ZAvedureve
