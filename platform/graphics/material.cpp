/*
 * Describes shaders and materials, makes the two built-in shaders, and turns property names into
 * ids. Materials store their values under these ids, and each set raises a revision by which a
 * change can be noticed without comparing values.
 */
#include "platform/graphics/material.h"

#include "platform/base/file.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// Looks up without inserting, so reading an unset property leaves the material as it was.
template <class T>
T ValueOrZero(const std::map<ShaderPropertyId, T>& values, ShaderPropertyId property) {
  const auto found = values.find(property);
  return found == values.end() ? T{} : found->second;
}

Ref<Shader> MakeShader(std::string name, std::string source) {
  const Ref<Shader> shader = MakeAsset<Shader>();
  shader->SetName(std::move(name));
  shader->source = std::move(source);
  return shader;
}

Ref<Asset> LoadShader(const std::filesystem::path& file) {
  // The shader is named after its file, without folder and extension.
  return MakeShader(file.stem(), ReadFile(file));
}

struct BuiltInShaders {
  std::vector<Ref<Shader>> all{
      MakeShader("Unlit/Color", "vec4 Shade() { return materialColor; }"),
      MakeShader("Standard", "vec4 Shade() { return Sample(uv) * vertexColor * materialColor; }")};
};

}  // namespace

void Shader::Describe(TypeBuilder<Shader>& type) {
  type.Base<Asset>().Mark(AssetLoader{LoadShader}).Field("source", &Shader::source);
}

Ref<Shader> Shader::Find(std::string_view name) {
  for (const Ref<Shader>& shader : Engine::State<BuiltInShaders>().all) {
    // A shader that is no longer live is passed over.
    if (shader && shader->Name() == name) return shader;
  }
  return nullptr;
}

ShaderPropertyId Shader::PropertyId(std::string_view name) {
  static std::map<std::string, ShaderPropertyId> ids;
  // Ids count up from 0 in the order of first use. The size is read before the insertion, and for
  // a known name emplace changes nothing and returns the existing entry.
  return ids.emplace(name, static_cast<ShaderPropertyId>(ids.size())).first->second;
}

void Material::Describe(TypeBuilder<Material>& type) {
  type.Base<Asset>()
      .Field("shader", &Material::shader)
      .Field("color", &Material::color)
      .Field("texture", &Material::texture);
}

float Material::GetFloat(ShaderPropertyId property) const { return ValueOrZero(floats_, property); }

void Material::SetFloat(ShaderPropertyId property, float value) {
  floats_[property] = value;
  // Grows even when the value is the same as before.
  ++revision_;
}

Color Material::GetColor(ShaderPropertyId property) const { return ValueOrZero(colors_, property); }

void Material::SetColor(ShaderPropertyId property, Color value) {
  colors_[property] = value;
  ++revision_;
}

}  // namespace platform
