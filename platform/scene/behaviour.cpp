/*
 * Stores the enabled switch before the lifecycle refreshes the behaviour, skips settings that
 * change nothing, and forwards requests to leave a pass.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/lifecycle.h"

namespace platform {

void Behaviour::Describe(TypeBuilder<Behaviour>& type) {
  type.Base<Component>().Setting("enabled", &Behaviour::IsEnabled, &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) Lifecycle::Refresh(*this);
}

void Behaviour::LeavePass(Pass pass) { Lifecycle::Leave(*this, pass); }

}  // namespace platform
