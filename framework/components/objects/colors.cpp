#include "framework/components/objects/colors.h"

#include "platform/graphics/renderer.h"
#include "platform/ui/graphic.h"

namespace ZAvedureve {

using platform::Graphic;
using platform::MakeAsset;
using platform::Material;
using platform::Ref;
using platform::Renderer;
using platform::Shader;
using platform::TypeBuilder;

void AwakeColor::Describe(TypeBuilder<AwakeColor>& type) {
  type.Base<SBehaviour>().Field("color", &AwakeColor::color);
}

void AwakeColor::OnCreate() { GetComponent<Graphic>()->SetColor(color); }

void ColorMaterial::Describe(TypeBuilder<ColorMaterial>& type) {
  type.Base<SBehaviour>()
      .Field("color", &ColorMaterial::color)
      .Field("isUnlit", &ColorMaterial::isUnlit);
}

void ColorMaterial::OnValidate() {
  const Ref<Renderer> renderer = GetComponent<Renderer>();
  if (!renderer) return;
  if (!renderer->OwnMaterial()) renderer->material = MakeAsset<Material>();
  renderer->material->shader = Shader::Find(isUnlit ? "Unlit/Color" : "Standard");
  renderer->material->color = color;
}

}  // namespace ZAvedureve
