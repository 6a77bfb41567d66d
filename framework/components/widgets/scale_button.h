#pragma once

#include "framework/tween/s_easing.h"
#include "framework/tween/s_tween_ck.h"
#include "platform/scene/script_component.h"
#include "platform/scene/transform.h"
#include "platform/ui/pointer_handlers.h"

namespace ZAvedureve {

using platform::ClickHandler;
using platform::PointerEvent;
using platform::PressHandler;
using platform::Ref;
using platform::ScriptComponent;
using platform::Transform;
using platform::TypeBuilder;
using platform::Vector3;

/// Gives a button a short pop in scale, also while game time stands still.
class ScaleButton : public ScriptComponent, public PressHandler, public ClickHandler {
 public:
  static void Describe(TypeBuilder<ScaleButton>& type);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  /// Without one, its own transform.
  Ref<Transform> target;
  Vector3 from{1.1f, 1.1f, 1.1f}, to = Vector3::One();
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
