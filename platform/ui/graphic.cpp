#include "platform/ui/graphic.h"

#include "platform/base/console.h"
#include "platform/ui/geometry.h"
#include "platform/ui/mesh_modifier.h"
#include "platform/ui/running.h"

namespace platform {

void Graphic::Describe(TypeBuilder<Graphic>& type) {
  type.Base<UiElement>()
      .Setting("color", &Graphic::GetColor, &Graphic::SetColor)
      .Setting("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
      .Field("catchesPointer", &Graphic::catchesPointer);
}

void Graphic::SetTint(Color tint) {
  if (Change(tint_, tint)) SceneRevision::Advance();
}

void Graphic::SetMaterial(Ref<Material> material) {
  if (Change(material_, std::move(material))) SceneRevision::Advance();
}

void Graphic::MarkMeshDirty() {
  meshIsDirty_ = true;
  if (IsRunning()) SceneRevision::Advance();
}

void Graphic::UpdateMesh(float canvasScale) {
  const bool rescaled = Change(canvasScale_, canvasScale);
  if (!std::exchange(meshIsDirty_, false) && !rescaled) return;
  mesh_.Clear();
  RunGuarded([this] { PopulateMesh(mesh_); });
  for (const Ref<MeshModifier>& modifier : GetComponents<MeshModifier>()) {
    if (modifier) RunGuarded([&] { modifier->ModifyMesh(mesh_); });
  }
}

void Graphic::OnEnable() {
  Running<Graphic>::Add(*this);
  MarkMeshDirty();
  Layout::Invalidate(*this);
}

void Graphic::OnDisable() {
  Running<Graphic>::Remove(*this);
  Layout::Invalidate(*this);
}

void Graphic::PopulateMesh(MeshBuilder& mesh) {
  mesh.AddQuad(GetRect(), kUnitRect, ToColor32(color_));
}

}  // namespace platform
