/*
 * Lists Mesh's vertex data and triangle indices by name for its type description, on top of
 * Asset's.
 */
#include "platform/graphics/mesh.h"

namespace platform {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
  type.Base<Asset>()
      .Field("positions", &Mesh::positions)
      .Field("colors", &Mesh::colors)
      .Field("textureCoordinates", &Mesh::textureCoordinates)
      .Field("triangles", &Mesh::triangles);
}

}  // namespace platform
