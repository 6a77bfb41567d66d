#pragma once

#include "framework/tween/property_action.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace ZAvedureve::TweenAction {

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

struct ActionColorGraphic final : PropertyAction<GraphicColor> {};
struct ActionColorMaterial final : PropertyAction<MaterialColor> {};
struct ActionColorVertexMesh final : PropertyAction<VertexColor> {};

struct ActionAlphaCanvasGroup final : PropertyAction<GroupAlpha> {};
struct ActionAlphaGraphic final : FieldAction<GraphicColor, &Color::a> {};
struct ActionAlphaMaterial final : FieldAction<MaterialColor, &Color::a> {};
struct ActionAlphaVertexMesh final : FieldAction<VertexColor, &Color::a> {};

}  // namespace ZAvedureve::TweenAction
