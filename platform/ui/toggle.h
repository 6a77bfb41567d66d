#pragma once

#include "platform/ui/selectable.h"

namespace platform {

/// A switch that each click turns over.
class Toggle : public Selectable, public ClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool isOn);

  /// Enabled only while the toggle is on.
  const Ref<Graphic>& Checkmark() const { return checkmark_; }
  void SetCheckmark(Ref<Graphic> checkmark);

  void OnPointerClick(const PointerEvent& event) override;

  SceneEvent<bool> onValueChanged;

 protected:
  void OnEnable() override;

 private:
  void ShowValue();

  Ref<Graphic> checkmark_;
  bool isOn_ = false;
};

}  // namespace platform
