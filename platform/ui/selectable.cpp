/*
 * Turns a control's condition into the tint of a graphic. Pointer events change the pressed,
 * hovered or selected state and call ShowState, which fades to the new colour on a fiber.
 * Enabling, disabling and changing colours or target set the tint without a fade. Both paths stop
 * the fiber in fade_ first, so that two fades never compete for one graphic.
 */
#include "platform/ui/selectable.h"

#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/running.h"

namespace platform {
namespace {

struct Selection {
  Ref<Selectable> control;
};

// Every control reads and writes this one reference, so selecting a control deselects the one
// before it.
Ref<Selectable>& Selected() { return Engine::State<Selection>().control; }

}  // namespace

void ColorBlock::Describe(TypeBuilder<ColorBlock>& type) {
  type.Field("normalColor", &ColorBlock::normalColor)
      .Field("highlightedColor", &ColorBlock::highlightedColor)
      .Field("pressedColor", &ColorBlock::pressedColor)
      .Field("selectedColor", &ColorBlock::selectedColor)
      .Field("disabledColor", &ColorBlock::disabledColor)
      .Field("colorMultiplier", &ColorBlock::colorMultiplier)
      .Field("fadeDuration", &ColorBlock::fadeDuration);
}

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Base<UiElement>()
      .Setting("interactable", &Selectable::IsInteractable, &Selectable::SetInteractable)
      .Setting("colors", &Selectable::Colors, &Selectable::SetColors)
      .Setting("targetGraphic", &Selectable::TargetGraphic, &Selectable::SetTargetGraphic);
}

void Selectable::SetInteractable(bool interactable) {
  if (Change(interactable_, interactable)) ShowState();
}

bool Selectable::IsUsable() const {
  // The walk starts at the control's own object, so a group there counts too, and a single group
  // that forbids use outweighs all others up the chain.
  for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
    const CanvasGroup* group = Running<CanvasGroup>::On(*at);
    if (group && !group->IsInteractable()) return false;
  }
  return interactable_ && IsRunning();
}

void Selectable::SetColors(const ColorBlock& colors) {
  if (Change(colors_, colors) && IsRunning()) TintAtOnce(StateColor());
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
  // The old graphic must turn white before the reference changes; afterwards TintedGraphic no
  // longer finds it and it would keep the state's colour.
  if (IsRunning()) TintAtOnce(Color::White());
  targetGraphic_ = std::move(graphic);
  if (IsRunning()) TintAtOnce(StateColor());
}

void Selectable::ShowState() {
  const Ref<Graphic> graphic = TintedGraphic();
  if (!graphic || !IsRunning() || !GetSceneObject()->IsActiveInHierarchy()) return;
  // Stopped even when the tint already matches, or a fade towards an earlier state would carry on
  // past it.
  StopFiber(fade_);
  if (graphic->Tint() != StateColor()) fade_ = StartFiber(FadeTo(graphic, StateColor()));
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsUsable()) return;
  pressed_ = true;
  // The selection moves before the former control is asked to show its state, so its StateColor no
  // longer finds itself selected.
  if (const Ref<Selectable> before = std::exchange(Selected(), this)) before->ShowState();
  ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // Released without asking IsUsable, so a control that became unusable during a press does not
  // stay pressed.
  if (Change(pressed_, false)) ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  if (Change(hovered_, true)) ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  if (Change(hovered_, false)) ShowState();
}

void Selectable::OnEnable() { TintAtOnce(StateColor()); }

void Selectable::OnDisable() {
  pressed_ = hovered_ = false;
  // Another control may have been selected since, and its selection must survive.
  if (Selected().Get() == this) Selected() = nullptr;
  TintAtOnce(Color::White());
}

Ref<Graphic> Selectable::TintedGraphic() const {
  return targetGraphic_ ? targetGraphic_ : GetComponent<Graphic>();
}

Color Selectable::StateColor() const {
  // Later tests win: disabled over pressed, pressed over highlighted, highlighted over selected.
  Color color = colors_.normalColor;
  if (Selected().Get() == this) color = colors_.selectedColor;
  if (hovered_) color = colors_.highlightedColor;
  if (pressed_) color = colors_.pressedColor;
  if (!IsUsable()) color = colors_.disabledColor;
  return color * colors_.colorMultiplier;
}

void Selectable::TintAtOnce(Color tint) {
  StopFiber(fade_);
  if (const Ref<Graphic> graphic = TintedGraphic()) graphic->SetTint(tint);
}

Fiber Selectable::FadeTo(Ref<Graphic> graphic, Color tint) {
  const Color from = graphic->Tint();
  // A duration of zero skips the loop, and with it the division. With 0.1 s and frames of 0.04 s,
  // the steps are 0, 0.4 and 0.8, and the line after the loop sets the exact colour. The graphic
  // is tested again after each wait because it may be gone by then.
  for (float elapsed = 0; graphic && elapsed < colors_.fadeDuration;
       elapsed += Time::UnscaledDelta()) {
    graphic->SetTint(Lerp(from, tint, elapsed / colors_.fadeDuration));
    co_yield NextFrame();
  }
  if (graphic) graphic->SetTint(tint);
}

}  // namespace platform
