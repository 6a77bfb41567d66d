#pragma once

#include "framework/tween/s_easing.h"
#include "framework/tween/s_tween_ck.h"
#include "platform/scene/script_component.h"
#include "platform/scene/transform.h"
#include "platform/ui/pointer_handlers.h"

namespace ZAvedureve {

/// Gives a button a short pop in scale, also while game time stands still.
class ScaleButton : public platform::ScriptComponent,
                    public platform::PressHandler,
                    public platform::ClickHandler {
 public:
  static void Describe(platform::TypeBuilder<ScaleButton>& type);

  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerClick(const platform::PointerEvent& event) override;

  /// Without one, its own transform.
  platform::Ref<platform::Transform> target;
  platform::Vector3 from{1.1f, 1.1f, 1.1f}, to = platform::Vector3::One();
  /// In seconds.
  float duration = 0.4f;
  SEasingType easing = SEasingType::easeX2In;
  /// Whether it pops at the press, or only at the click.
  bool usePress = true;

 protected:
  void OnCreate() override;
  void OnDisable() override;

 private:
  void Pop();

  STweenCK tck_;
};

}  // namespace ZAvedureve
