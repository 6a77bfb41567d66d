#include "framework/tween_shortcuts/engine_shortcuts.h"

#include "framework/core/tuple.h"

namespace ZAvedureve {

STweenState& STweenMaterialExtension::twnFloat(const Ref<Material>& obj, std::string_view name,
                                               float from, float to, float duration) {
  using Property = Tuple<Ref<Material>, ShaderPropertyId>;
  return STween::Play<TweenAction::ActionFloatObject<Property>>(
      {obj, Shader::PropertyId(name)}, from, to, duration,
      [](const Property& property, float value) { property.a->SetFloat(property.b, value); });
}

}  // namespace ZAvedureve
