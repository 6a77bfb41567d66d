#pragma once

#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/scene/scene_event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/toggle.h"

namespace ZAvedureve {

/// Raises an event for clicks that come within half a second, of scaled time, of the first.
class MultiClickTrigger : public SBehaviour, public ClickHandler {
 public:
  static void Describe(TypeBuilder<MultiClickTrigger>& type);

  void OnPointerClick(const PointerEvent& event) override;

  bool interactable = true;
  /// Below 2, every click is enough. After the first, a click that falls short counts twice.
  int clickCount = 0;
  /// Raised again for each further click of the series.
  SceneEvent<> onDoubleClick;

 private:
  /// True when the series has enough clicks.
  bool CountClick();

  int currentCount_ = 0;
  /// When the series began.
  float beforeClick_ = 0;
};

/// Catches the pointer in its rectangle and draws nothing.
class RectDummy : public Graphic, public HitFilter {
 public:
  /// While it is not running, true of every point.
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) override;

 protected:
  void PopulateMesh(MeshBuilder& mesh) override { mesh.Clear(); }
};

/// Shows one list of objects while the toggle on its object is on, and another while it is off.
class ToggleHelper : public SBehaviour {
 public:
  static void Describe(TypeBuilder<ToggleHelper>& type);

  void OnValueChanged(bool active);
  void OnValidate() override;

  std::vector<Ref<SceneObject>> activeObjs, deactiveObjs;
  SceneEvent<> onActive, onDeactive;
  /// Replaced at creation.
  Ref<Toggle> toggle;

 protected:
  void OnCreate() override;
  void OnEnable() override { OnValueChanged(toggle->IsOn()); }
  void OnDestroy() override { subscription_.Cancel(); }

 private:
  ScopedSubscription subscription_;
};

/// On validation, and only then, makes the texture of the raw image on its object repeat.
class UIImageTiled : public SBehaviour {
 public:
  static void Describe(TypeBuilder<UIImageTiled>& type);

  void OnValidate() override;

  /// In fractions of the texture.
  Vector2 offset;
  /// Of one repetition; 0 on an axis for none.
  Vector2 size;
};

}  // namespace ZAvedureve
