/*
 * Lets an effect that switches on or off refresh the graphic beside it.
 */
#include "platform/ui/mesh_modifier.h"

#include "platform/ui/graphic.h"

namespace platform {

void MeshEffect::MarkMeshDirty() {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->MarkMeshDirty();
}

}  // namespace platform
