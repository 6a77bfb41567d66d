/*
 * Picks at run time the component that a fade or a tint of a whole scene object works on. The call
 * operators pass their arguments on to Fade or Tint, which look for one kind of component after
 * another and hand the first found to the STween overload for that kind. The argument pack lets
 * one helper serve the forms with and without a start value.
 */
#include "framework/tween_shortcuts/color_shortcuts.h"

namespace ZAvedureve::shortcut {

using platform::CanvasGroup;
using platform::Color;
using platform::Graphic;
using platform::Material;
using platform::Mesh;
using platform::MeshFilter;
using platform::Ref;
using platform::Renderer;

namespace {

template <class T>
Ref<T> Find(const ObjectTarget& target) {
  return target.object ? target.object->GetComponent<T>() : nullptr;
}

STweenState* Fade(const ObjectTarget& target, auto... arguments) {
  // The order decides: an object with both a renderer and a graphic has just its renderer faded.
  if (const auto renderer = Find<Renderer>(target)) return &STween::alpha(renderer, arguments...);
  if (const auto group = Find<CanvasGroup>(target)) return &STween::alpha(group, arguments...);
  if (const auto graphic = Find<Graphic>(target)) return &STween::alpha(graphic, arguments...);
  return nullptr;
}

STweenState& Tint(const ObjectTarget& target, auto... arguments) {
  if (const auto renderer = Find<Renderer>(target)) return STween::color(renderer, arguments...);
  if (const auto graphic = Find<Graphic>(target)) return STween::color(graphic, arguments...);
  // With neither component the call goes on with a null material, which leads to the
  // STweenException that the header promises.
  return STween::color(Ref<Material>(), arguments...);
}

}  // namespace

Ref<Material> MaterialOf(const Ref<Renderer>& renderer) {
  return renderer ? renderer->OwnMaterial() : nullptr;
}

Ref<Mesh> MeshOf(const Ref<MeshFilter>& filter) { return filter ? filter->OwnMesh() : nullptr; }

STweenState* FadesObject::operator()(const ObjectTarget& target, float to, float duration) const {
  return Fade(target, to, duration);
}

STweenState* FadesObject::operator()(const ObjectTarget& target, float from, float to,
                                     float duration) const {
  return Fade(target, from, to, duration);
}

STweenState& TintsObject::operator()(const ObjectTarget& target, Color to, float duration) const {
  return Tint(target, to, duration);
}

STweenState& TintsObject::operator()(const ObjectTarget& target, Color from, Color to,
                                     float duration) const {
  return Tint(target, from, to, duration);
}

}  // namespace ZAvedureve::shortcut
