/*
 * Holds four small interface components: a click counter, an invisible pointer area, a switch for
 * objects that follow a toggle, and a tiler for raw images. They work apart from each other and
 * share no state. Each acts when the platform calls it, be it for a click, a hit test, a change of
 * toggle or a validation.
 */
#include "framework/components/widgets/small_widgets.h"

#include "framework/core/scene_object_extension.h"
#include "platform/scene/time.h"
#include "platform/ui/geometry.h"
#include "platform/ui/raw_image.h"

namespace ZAvedureve {

void MultiClickTrigger::Describe(TypeBuilder<MultiClickTrigger>& type) {
  type.Base<SBehaviour>()
      .Field("interactable", &MultiClickTrigger::interactable)
      .Field("clickCount", &MultiClickTrigger::clickCount)
      .Field("onDoubleClick", &MultiClickTrigger::onDoubleClick);
}

void MultiClickTrigger::OnPointerClick(const PointerEvent&) {
  // Clicks made while it is not interactable are not counted either.
  if (interactable && (clickCount < 2 || CountClick())) onDoubleClick.Raise();
}

bool MultiClickTrigger::CountClick() {
  constexpr float kSeriesSeconds = 0.5f;
  // A late click is not lost: it opens a new series as its first click.
  if (Time::Now() - beforeClick_ > kSeriesSeconds) {
    beforeClick_ = Time::Now();
    currentCount_ = 1;
    return false;
  }
  if (++currentCount_ >= clickCount) return true;
  // Counted twice: the settings of existing scenes allow for that.
  ++currentCount_;
  return false;
}

bool RectDummy::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>&) {
  // The rectangle is in local space, so the point has to be brought there before the test.
  return !IsRunning() || GetRect().Contains(ScreenToLocal(*GetTransform(), screenPoint));
}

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
  // Both lists are switched before the event is raised, so listeners find the objects in their new
  // state.
  SceneObjectExtension::SetActive(activeObjs, active);
  SceneObjectExtension::SetActive(deactiveObjs, !active);
  (active ? onActive : onDeactive).Raise();
}

void ToggleHelper::OnValidate() {
  toggle = GetComponent<Toggle>();
  OnValueChanged(toggle->IsOn());
}

void ToggleHelper::OnCreate() {
  toggle = GetComponent<Toggle>();
  // Lasts until OnDestroy cancels it, as the callback holds a bare pointer to this object.
  subscription_ = toggle->onValueChanged.Subscribe([this](bool isOn) { OnValueChanged(isOn); });
}

void UIImageTiled::Describe(TypeBuilder<UIImageTiled>& type) {
  type.Base<SBehaviour>().Field("offset", &UIImageTiled::offset).Field("size", &UIImageTiled::size);
}

void UIImageTiled::OnValidate() {
  // A tile of 0 would divide by zero; it gives 1 instead, which stretches the texture once over
  // that axis.
  const auto fit = [](float length, float tile) { return tile != 0 ? length / tile : 1; };
  const Vector2 repeats = Map(fit, rectTransform()->GetRect().Size(), size);
  GetComponent<RawImage>()->SetUvRect({offset.x, offset.y, repeats.x, repeats.y});
}

}  // namespace ZAvedureve
