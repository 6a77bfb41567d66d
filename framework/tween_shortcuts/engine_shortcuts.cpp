/*
 * Tweens a shader's float property, handing the material and the property's id to one shared
 * setter as its argument.
 */
#include "framework/tween_shortcuts/engine_shortcuts.h"

namespace ZAvedureve {

using platform::Material;
using platform::Ref;
using platform::Shader;

void STweenMaterialExtension::_changeFloatProp(const FloatProperty& property, float value) {
  property.a->SetFloat(property.b, value);
}

STweenState& STweenMaterialExtension::twnFloat(const Ref<Material>& obj, std::string_view name,
                                               float from, float to, float duration) {
  // The name is turned into an id once, here, so that the steps need no lookup.
  return STween::Play<TweenAction::ActionFloatObject<FloatProperty>>(
      {obj, Shader::PropertyId(name)}, from, to, duration, &_changeFloatProp);
}

}  // namespace ZAvedureve
