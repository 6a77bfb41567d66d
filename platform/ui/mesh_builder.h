#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/mesh.h"
#include "platform/math/rect.h"

namespace platform {

/// Lower left, upper left, upper right, lower right.
using Corners = std::array<Vector2, 4>;

constexpr Corners CornersOf(const Rect& rect) {
  return {rect.Min(), rect.PointAt({0, 1}), rect.Max(), rect.PointAt({1, 0})};
}

/// The vertices and triangles of a UI element. An index of no vertex raises OutOfRangeError.
class MeshBuilder {
 public:
  void Clear();

  int VertexCount() const { return static_cast<int>(vertices_.size()); }
  std::span<Vertex> Vertices() { return vertices_; }
  std::span<const Vertex> Vertices() const { return vertices_; }
  /// Three indices for each.
  std::span<const std::uint32_t> Triangles() const { return triangles_; }

  void AddVertex(const Vertex& vertex) { vertices_.push_back(vertex); }
  void AddTriangle(int first, int second, int third);
  /// Four vertices in the order of the corners, and two triangles.
  void AddQuad(const Corners& positions, const Corners& textureCoordinates, Color32 color);
  void AddQuad(const Rect& area, const Rect& textureArea, Color32 color) {
    AddQuad(CornersOf(area), CornersOf(textureArea), color);
  }

  /// Replaces the mesh's contents.
  void WriteTo(Mesh& mesh) const;

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> triangles_;
};

}  // namespace platform
