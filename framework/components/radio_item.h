#pragma once

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

class RadioGroup;

/// One page of a RadioGroup. The page learns that it is shown or hidden from its own OnEnable and
/// OnDisable.
class RadioItem : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<RadioItem>& type);

  /// Both raise NullReferenceError without a group. Turning off an item that is not the selected
  /// one does nothing.
  bool IsOn();
  void SetIsOn(bool on);

  /// For the group.
  void Show() { GetSceneObject()->SetActive(true); }
  void Hide() { GetSceneObject()->SetActive(false); }

  /// Joins the nearest group on or above its object.
  void OnReset() override;

  /// Set by the group when that is created.
  platform::Ref<RadioGroup> group;
};

namespace RadioItemExtension {

/// Does nothing for an item that is not live.
inline void TryOn(const platform::Ref<RadioItem>& item, bool value) {
  if (item) item->SetIsOn(value);
}

}  // namespace RadioItemExtension
}  // namespace ZAvedureve
