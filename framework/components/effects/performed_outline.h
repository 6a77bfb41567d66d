#pragma once

#include "framework/runtime/s_behaviour.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mesh_modifier.h"

namespace ZAvedureve {

using platform::Camera;
using platform::Canvas;
using platform::Color;
using platform::Material;
using platform::Mesh;
using platform::MeshBuilder;
using platform::MeshModifier;
using platform::RenderTarget;
using platform::SceneObject;
using platform::Texture2D;

/// Whenever the graphic on its object rebuilds its mesh, draws a copy of the object off-screen and
/// has its outline in `tex` a frame later. The copy's pivot is put in the middle of the picture.
class PerformedOutline : public SBehaviour, public MeshModifier {
 public:
  static void Describe(TypeBuilder<PerformedOutline>& type);

  /// Leaves the mesh as it is, and starts a make, enabled or not, unless one is under way.
  void ModifyMesh(MeshBuilder& mesh) override;
  /// Raises NotImplementedError.
  virtual void ModifyMesh(Mesh& mesh);

  /// The two halves of a make: the first sets the copy up, the second draws and removes it.
  void Make();
  void MakeAndRelease();

  /// It gets "_ThickColor", and the stroke in fractions of the picture as "_ThickX" and "_ThickY".
  Ref<Material> mat;
  Color color;
  /// As large as the object with its children, plus the stroke. One of another size is destroyed.
  /// Not scene data, so that a clone draws into its own.
  Ref<Texture2D> tex;
  /// In pixels.
  int stroke = 0;

 protected:
  void OnDestroy() override { Release(); }

 private:
  Fiber MakeOverTwoFrames();
  void Release();

  FiberHandle making_;
  /// These four exist only between the halves, and are not shared, so makes may overlap.
  Ref<Camera> cCamera_;
  Ref<Canvas> cCanvas_;
  Ref<SceneObject> tempGo_;
  Ref<RenderTarget> tempTex_;
};

}  // namespace ZAvedureve
