#pragma once

#include "platform/ui/mesh_builder.h"
#include "platform/ui/ui_element.h"

namespace platform {

/// A component that has its say, enabled or not, whenever the graphic on its object has rebuilt
/// its mesh. Several are called in the order of the components.
class MeshModifier {
 public:
  virtual ~MeshModifier() = default;

  virtual void ModifyMesh(MeshBuilder& mesh) = 0;
};

/// A mesh modifier that has the mesh rebuilt when it is enabled or disabled.
class MeshEffect : public UiElement, public MeshModifier {
 public:
  static void Describe(TypeBuilder<MeshEffect>& type) { type.Base<UiElement>(); }

 protected:
  void OnEnable() override { MarkMeshDirty(); }
  void OnDisable() override { MarkMeshDirty(); }

  /// Of the graphic on its object, if there is one.
  void MarkMeshDirty();
};

}  // namespace platform
