#pragma once

#include "platform/graphics/material.h"
#include "platform/ui/layout.h"
#include "platform/ui/mesh_builder.h"
#include "platform/ui/ui_element.h"

namespace platform {

/// A UI element that is drawn, by itself as a plain rectangle. An object has at most one.
class Graphic : public UiElement {
 public:
  static void Describe(TypeBuilder<Graphic>& type);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { ChangeMesh(color_, color); }

  /// Multiplies the finished mesh's colours: how a control shows its state. Not scene data.
  Color Tint() const { return tint_; }
  void SetTint(Color tint);

  /// Null for plain drawing.
  const Ref<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Ref<Material> material);

  /// What the mesh is drawn with; null for white.
  virtual Ref<Texture> GetTexture() const { return nullptr; }

  /// Has the mesh rebuilt, and its modifiers called, before it is next seen.
  void MarkMeshDirty();
  /// Rebuilds the mesh if it is dirty or was made for a canvas of another scale.
  void UpdateMesh(float canvasScale);
  /// As last built, in its own space.
  const MeshBuilder& GetMesh() const { return mesh_; }

  /// What the mesh may cover, in its own space.
  virtual Rect Extent() const { return GetRect(); }
  /// The size that it would like from a layout.
  virtual float PreferredSize(Axis /*axis*/) const { return 0; }

  /// Whether the pointer stops at its rectangle or goes on to what is behind.
  bool catchesPointer = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { MarkMeshDirty(); }

  /// Fills an empty builder.
  virtual void PopulateMesh(MeshBuilder& mesh);

  /// Pixels for each unit, in the mesh that is being built.
  float CanvasScale() const { return canvasScale_; }

  template <class T>
  bool ChangeMesh(T& setting, std::type_identity_t<T> value) {
    const bool changed = Change(setting, std::move(value));
    if (changed) MarkMeshDirty();
    return changed;
  }

 private:
  Color color_ = Color::White(), tint_ = Color::White();
  Ref<Material> material_;
  MeshBuilder mesh_;
  float canvasScale_ = 1;
  bool meshIsDirty_ = true;
};

}  // namespace platform
