#pragma once

#include <algorithm>
#include <vector>

#include "framework/tween/property_action.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace ZAvedureve::TweenAction {

using GraphicColor = TweenProperty<&platform::Graphic::GetColor, &platform::Graphic::SetColor>;
using MaterialColor = TweenProperty<&platform::Material::color>;
using GroupAlpha = TweenProperty<&platform::CanvasGroup::Alpha, &platform::CanvasGroup::SetAlpha>;

/// Read from the first vertex (OutOfRangeError without vertex colours), and written to all.
struct VertexColor {
  using Owner = platform::Mesh;
  using Value = platform::Color;

  static platform::Color Get(platform::Mesh& mesh) {
    return platform::ToColor(mesh.colors[platform::CheckedIndex(0, mesh.colors.size())]);
  }
  static void Set(platform::Mesh& mesh, platform::Color color) {
    mesh.colors.assign(mesh.positions.size(), platform::ToColor32(color));
  }
};

/// Writes one colour to every vertex through `colors`, which it makes at Init with one entry for
/// each vertex that the mesh has then, so that no step allocates.
template <class Base>
class VertexMeshAction : public Base {
 public:
  void Init() override {
    Base::Init();
    colors.assign(this->_target->positions.size(), platform::Color32());
  }

  void Update(float ratio) override {
    this->Advance(ratio);
    std::ranges::fill(colors, platform::ToColor32(this->_current));
    this->LiveTarget().colors = colors;
  }

  std::vector<platform::Color32> colors;
};

struct ActionColorGraphic final : PropertyAction<GraphicColor> {};
struct ActionColorMaterial final : PropertyAction<MaterialColor> {};
struct ActionColorVertexMesh final : VertexMeshAction<PropertyAction<VertexColor>> {};

struct ActionAlphaCanvasGroup final : PropertyAction<GroupAlpha> {};
struct ActionAlphaGraphic final : FieldAction<GraphicColor, &platform::Color::a> {};
struct ActionAlphaMaterial final : FieldAction<MaterialColor, &platform::Color::a> {};
struct ActionAlphaVertexMesh final
    : VertexMeshAction<FieldAction<VertexColor, &platform::Color::a>> {};

}  // namespace ZAvedureve::TweenAction
