#include "framework/components/activation/linked_switches.h"

#include <algorithm>

#include "framework/core/engine_object_extension.h"
#include "framework/core/scene_object_extension.h"

namespace ZAvedureve {

using platform::TypeBuilder;

void ActiveDelegation::Describe(TypeBuilder<ActiveDelegation>& type) {
  type.Base<SBehaviour>()
      .Field("useEnable", &ActiveDelegation::useEnable)
      .Field("useDisable", &ActiveDelegation::useDisable)
      .Field("activeTarget", &ActiveDelegation::activeTarget)
      .Field("deactiveTarget", &ActiveDelegation::deactiveTarget);
}

void ActiveDelegation::OnEnable() {
  if (useEnable) SwitchTargets(true);
}

void ActiveDelegation::OnDisable() {
  if (useDisable) SwitchTargets(false);
}

void ActiveDelegation::SwitchTargets(bool active) {
  SceneObjectExtension::SetActive(activeTarget, active);
  SceneObjectExtension::SetActive(deactiveTarget, !active);
}

void ActiveDelegator::Describe(TypeBuilder<ActiveDelegator>& type) {
  type.Base<SBehaviour>()
      .Field("delegator", &ActiveDelegator::delegator)
      .Field("delegatee", &ActiveDelegator::delegatee)
      .Field("compare", &ActiveDelegator::compare);
}

void ActiveDelegator::OnValidate() {
  if (delegator.empty() || delegatee.empty()) SetEnabled(false);
}

void ActiveDelegator::OnFrame() {
  using namespace EngineObjectExtension;
  const bool isOn = compare == CompareType::And
                        ? std::ranges::all_of(delegator, IsComplexActiveSelf)
                        : std::ranges::any_of(delegator, IsComplexActiveSelf);
  // By index, since a callback may change the list.
  for (std::size_t at = 0; at < delegatee.size(); ++at) SetComplexActiveSelf(delegatee[at], isOn);
}

}  // namespace ZAvedureve

namespace Corvelle {

using platform::TypeBuilder;

void EnableWith::Describe(TypeBuilder<EnableWith>& type) {
  type.Base<SBehaviour>().Field("components", &EnableWith::components);
}

void EnableWith::SwitchComponents(bool enabled) {
  for (std::size_t at = 0; at < components.size(); ++at) {
    if (components[at]) components[at]->SetEnabled(enabled);
  }
}

}  // namespace Corvelle
