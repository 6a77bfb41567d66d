#pragma once

#include <algorithm>
#include <vector>

#include "framework/tween/property_action.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace ZAvedureve::TweenAction {

using platform::CanvasGroup;
using platform::CheckedIndex;
using platform::Color;
using platform::Color32;
using platform::Graphic;
using platform::Material;
using platform::Mesh;
using platform::ToColor;
using platform::ToColor32;

using GraphicColor = TweenProperty<&Graphic::GetColor, &Graphic::SetColor>;
using MaterialColor = TweenProperty<&Material::color>;
using GroupAlpha = TweenProperty<&CanvasGroup::Alpha, &CanvasGroup::SetAlpha>;

/// Read from the first vertex and written to all. Reading a mesh without vertex colours raises
/// OutOfRangeError.
struct VertexColor {
  using Owner = Mesh;
  using Value = Color;

  static Color Get(Mesh& mesh) { return ToColor(mesh.colors[CheckedIndex(0, mesh.colors.size())]); }
  static void Set(Mesh& mesh, Color color) {
    mesh.colors.assign(mesh.positions.size(), ToColor32(color));
  }
};

/// Writes one colour to every vertex through `colors`, which it makes at Init with one entry for
/// each vertex that the mesh has then, so that no step allocates.
template <class Base>
class VertexMeshAction : public Base {
 public:
  void Init() override {
    Base::Init();
    colors.assign(this->_target->positions.size(), Color32());
  }

  void Update(float ratio) override {
    this->Advance(ratio);
    std::ranges::fill(colors, ToColor32(this->_current));
    this->LiveTarget().colors = colors;
  }

  std::vector<Color32> colors;
};

struct ActionColorGraphic final : PropertyAction<GraphicColor> {};
struct ActionColorMaterial final : PropertyAction<MaterialColor> {};
struct ActionColorVertexMesh final : VertexMeshAction<PropertyAction<VertexColor>> {};

struct ActionAlphaCanvasGroup final : PropertyAction<GroupAlpha> {};
struct ActionAlphaGraphic final : FieldAction<GraphicColor, &Color::a> {};
struct ActionAlphaMaterial final : FieldAction<MaterialColor, &Color::a> {};
struct ActionAlphaVertexMesh final : VertexMeshAction<FieldAction<VertexColor, &Color::a>> {};

}  // namespace ZAvedureve::TweenAction
