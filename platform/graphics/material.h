#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/graphics/texture.h"

namespace platform {

/// Stands for the name of a shader property, and is quick to compare.
enum class ShaderPropertyId {};

/// A drawing program.
class Shader final : public Asset {
 public:
  static void Describe(TypeBuilder<Shader>& type);

  /// The same id for the same name, for the life of the process. Frame thread only.
  static ShaderPropertyId PropertyId(std::string_view name);

  std::string source;
};

/// A shader with values for its properties.
class Material final : public Asset {
 public:
  static void Describe(TypeBuilder<Material>& type);

  /// 0 for one that has not been set.
  float GetFloat(ShaderPropertyId property) const;
  void SetFloat(ShaderPropertyId property, float value);
  Color GetColor(ShaderPropertyId property) const;
  void SetColor(ShaderPropertyId property, Color value);

  Ref<Asset> Duplicate() const override { return MakeAsset<Material>(*this); }

  Ref<Shader> shader;
  Color color = Color::White();
  Ref<Texture> texture;

 private:
  std::map<ShaderPropertyId, float> floats_;
  std::map<ShaderPropertyId, Color> colors_;
};

}  // namespace platform
