#pragma once

#include "platform/scene/scene_event.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_handlers.h"

namespace platform {

/// What a control's graphic is tinted with in each state.
struct ColorBlock {
  static void Describe(TypeBuilder<ColorBlock>& type);

  Color normalColor = Color::White();
  /// Under the pointer.
  Color highlightedColor = Color::White();
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  /// Of the control that was pressed last.
  Color selectedColor = Color::White();
  Color disabledColor{0.8f, 0.8f, 0.8f, 0.5f};
  float colorMultiplier = 1;
  /// In seconds of unscaled time.
  float fadeDuration = 0.1f;

  bool operator==(const ColorBlock&) const = default;
};

/// A control: it can be switched off, and shows its state in the tint of a graphic.
class Selectable : public UiElement, public PressHandler, public HoverHandler {
 public:
  static void Describe(TypeBuilder<Selectable>& type);

  /// Its own switch.
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable);
  /// Whether it is running and neither its own switch nor a canvas group forbids its use.
  bool IsUsable() const;

  const ColorBlock& Colors() const { return colors_; }
  /// Shows at once, without a fade.
  void SetColors(const ColorBlock& colors);

  /// Null for the graphic on its own object.
  const Ref<Graphic>& TargetGraphic() const { return targetGraphic_; }
  void SetTargetGraphic(Ref<Graphic> graphic);

  /// Fades to the colour of its state.
  void ShowState();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Raises the event unless the object is inactive, as it is while scene data is assigned.
  template <class Argument>
  void Announce(const SceneEvent<Argument>& event, Argument value) const {
    if (GetSceneObject()->IsActiveInHierarchy()) event.Raise(value);
  }

 private:
  Ref<Graphic> TintedGraphic() const;
  Color StateColor() const;
  void TintAtOnce(Color tint);
  Fiber FadeTo(Ref<Graphic> graphic, Color tint);

  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;
  FiberHandle fade_;
  bool interactable_ = true, pressed_ = false, hovered_ = false;
};

}  // namespace platform
