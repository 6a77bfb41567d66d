/*
 * Collects coloured, textured vertices and the triangles over them, then copies both into a Mesh,
 * which keeps each vertex attribute in its own array.
 */
#include "platform/ui/mesh_builder.h"

#include "platform/base/error.h"

namespace platform {

void MeshBuilder::Clear() {
  vertices_.clear();
  triangles_.clear();
}

void MeshBuilder::AddTriangle(int first, int second, int third) {
  // All three indices are checked before anything is inserted, so a bad one leaves the list as it
  // was. Vertices have to be added before the triangles that use them.
  const auto checked = [this](int index) {
    return static_cast<std::uint32_t>(CheckedIndex(index, vertices_.size()));
  };
  triangles_.insert(triangles_.end(), {checked(first), checked(second), checked(third)});
}

void MeshBuilder::AddQuad(const Corners& positions, const Corners& textureCoordinates,
                          Color32 color) {
  const int first = VertexCount();
  for (std::size_t corner = 0; corner < positions.size(); ++corner) {
    AddVertex({WithZ(positions[corner]), color, textureCoordinates[corner]});
  }
  // With four vertices already there these are 4, 5, 6 and 6, 7, 4: both wind the same way and
  // share a diagonal.
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void MeshBuilder::WriteTo(Mesh& mesh) const {
  mesh.positions.clear();
  mesh.colors.clear();
  mesh.textureCoordinates.clear();
  for (const Vertex& vertex : vertices_) {
    mesh.positions.push_back(vertex.position);
    mesh.colors.push_back(vertex.color);
    mesh.textureCoordinates.push_back(vertex.uv);
  }
  mesh.triangles = triangles_;
}

}  // namespace platform
