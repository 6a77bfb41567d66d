#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/graphics/texture.h"

namespace platform {

/// Stands for the name of a shader property, and is quick to compare.
enum class ShaderPropertyId {};

/// A drawing program. Its source is GLSL ES 1.00 that defines `vec4 Shade()`, the colour of one
/// pixel. It can read `uv`, `vertexColor`, `materialColor` and `vec4 Sample(vec2 uv)`, the main
/// texture; no colour is multiplied by alpha. A `float` or `vec4` uniform gets the material's
/// property of its name. Scene files can name a shader by its file.
class Shader final : public Asset {
 public:
  static void Describe(TypeBuilder<Shader>& type);

  /// The built-in "Unlit/Color" (the material's colour) or "Standard" (that times the texture and
  /// the vertex colour); null for any other name. Frame thread only.
  static Ref<Shader> Find(std::string_view name);

  /// The same id for the same name, for the life of the process. Frame thread only.
  static ShaderPropertyId PropertyId(std::string_view name);

  /// Set it before the shader is first drawn with.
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
  /// Grows whenever one of those is set.
  std::uint64_t Revision() const { return revision_; }

  Ref<Asset> Duplicate() const override { return MakeAsset<Material>(*this); }

  /// Null draws as "Standard".
  Ref<Shader> shader;
  Color color = Color::White();
  Ref<Texture> texture;

 private:
  std::map<ShaderPropertyId, float> floats_;
  std::map<ShaderPropertyId, Color> colors_;
  std::uint64_t revision_ = 0;
};

}  // namespace platform
