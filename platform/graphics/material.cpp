#include "platform/graphics/material.h"

namespace platform {
namespace {

template <class T>
T ValueOrZero(const std::map<ShaderPropertyId, T>& values, ShaderPropertyId property) {
  const auto found = values.find(property);
  return found == values.end() ? T{} : found->second;
}

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
  type.Base<Asset>().Field("source", &Shader::source);
}

ShaderPropertyId Shader::PropertyId(std::string_view name) {
  static std::map<std::string, ShaderPropertyId> ids;
  return ids.emplace(name, static_cast<ShaderPropertyId>(ids.size())).first->second;
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>()
      .Field("shader", &Material::shader)
      .Field("color", &Material::color)
      .Field("texture", &Material::texture);
}

float Material::GetFloat(ShaderPropertyId property) const { return ValueOrZero(floats_, property); }

void Material::SetFloat(ShaderPropertyId property, float value) { floats_[property] = value; }

Color Material::GetColor(ShaderPropertyId property) const { return ValueOrZero(colors_, property); }

void Material::SetColor(ShaderPropertyId property, Color value) { colors_[property] = value; }

}  // namespace platform
