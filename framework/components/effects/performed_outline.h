#pragma once

#include "framework/runtime/s_behaviour.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/texture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/mesh_modifier.h"

namespace ZAvedureve {

/// Whenever the graphic on its object rebuilds its mesh, draws a copy of the object off-screen and
/// has its outline in `tex` a frame later. The copy's pivot is put in the middle of the picture.
class PerformedOutline : public SBehaviour, public platform::MeshModifier {
 public:
  static void Describe(platform::TypeBuilder<PerformedOutline>& type);

  /// Leaves the mesh as it is, and starts a make, enabled or not, unless one is under way.
  void ModifyMesh(platform::MeshBuilder& mesh) override;
  /// Raises NotImplementedError.
  virtual void ModifyMesh(platform::Mesh& mesh);

  /// The two halves of a make: the first sets the copy up, the second draws and removes it.
  void Make();
  void MakeAndRelease();

  /// It gets "_ThickColor", and the stroke in fractions of the picture as "_ThickX" and "_ThickY".
  platform::Ref<platform::Material> mat;
  platform::Color color;
  /// As large as the object with its children, plus the stroke. One of another size is destroyed.
  /// Not scene data, so that a clone draws into its own.
  platform::Ref<platform::Texture2D> tex;
  /// In pixels.
  int stroke = 0;

 protected:
  void OnDestroy() override { Release(); }

 private:
  platform::Fiber MakeOverTwoFrames();
  void Release();

  platform::FiberHandle making_;
  /// These four exist only between the halves, and are not shared, so makes may overlap.
  platform::Ref<platform::Camera> cCamera_;
  platform::Ref<platform::Canvas> cCanvas_;
  platform::Ref<platform::SceneObject> tempGo_;
  platform::Ref<platform::RenderTarget> tempTex_;
};

}  // namespace ZAvedureve
