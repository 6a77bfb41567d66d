/*
 * Passes each change of a toggle on to two lists of objects and two events. Creation finds the
 * toggle and subscribes to it, and enabling then applies its present state, which the subscription
 * alone would not report.
 */
#include "framework/components/widgets/toggle_helper.h"

#include "framework/core/scene_object_extension.h"

namespace ZAvedureve {

using platform::Toggle;
using platform::TypeBuilder;

void ToggleHelper::Describe(TypeBuilder<ToggleHelper>& type) {
  type.Base<SBehaviour>()
      .Field("activeObjs", &ToggleHelper::activeObjs)
      .Field("deactiveObjs", &ToggleHelper::deactiveObjs)
      .Field("onActive", &ToggleHelper::onActive)
      .Field("onDeactive", &ToggleHelper::onDeactive)
      .Field("toggle", &ToggleHelper::toggle)
      .Method("OnValueChanged", &ToggleHelper::OnValueChanged);
}

void ToggleHelper::OnValueChanged(bool active) {
  SceneObjectExtension::SetActive(activeObjs, active);
  // An object in both lists ends up as this second call leaves it.
  SceneObjectExtension::SetActive(deactiveObjs, !active);
  (active ? onActive : onDeactive).Raise();
}

void ToggleHelper::OnValidate() {
  toggle = GetComponent<Toggle>();
  // Validation raises the events too, not just the switch of objects.
  OnValueChanged(toggle->IsOn());
}

void ToggleHelper::OnCreate() {
  toggle = GetComponent<Toggle>();
  subscription_ = toggle->onValueChanged.Subscribe([this](bool isOn) { OnValueChanged(isOn); });
}

}  // namespace ZAvedureve
