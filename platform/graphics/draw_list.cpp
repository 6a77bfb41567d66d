/*
 * Gathers triangles for one surface into shared vertex and index buffers, divided into batches
 * that need the same state. Reset comes first; Use or UsePixels then sets the projection for the
 * Add calls that follow. Each batch also records the state of its assets, so a finished list can
 * later tell whether drawing it again would look different.
 */
#include "platform/graphics/draw_list.h"

#include <algorithm>
#include <array>

#include "platform/base/error.h"

namespace platform {
namespace {

template <class T>
std::uint64_t RevisionOf(const Ref<T>& asset) {
  // Adding 1 keeps an asset at revision 0 distinct from no asset.
  return asset ? asset->Revision() + 1 : 0;
}

}  // namespace

BrushStamp BrushStamp::Of(const Brush& brush) {
  BrushStamp stamp{.texture = brush.MainTexture()};
  stamp.textureRevision = RevisionOf(stamp.texture);
  stamp.materialRevision = RevisionOf(brush.material);
  if (brush.material) {
    stamp.shader = brush.material->shader;
    stamp.color = brush.material->color;
  }
  return stamp;
}

void DrawList::Reset(Vector2Int size, std::optional<Color> background) {
  size_ = size;
  background_ = background;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  UsePixels();
}

void DrawList::UsePixels() {
  Matrix4x4 matrix = Matrix4x4::Orthographic(
      {0, 0, -1}, {static_cast<float>(size_.x), static_cast<float>(size_.y), 1});
  // Removes z from the result, so all positions land at the same depth.
  matrix(2, 2) = 0;
  Use({matrix, Depth::Ignored});
}

void DrawList::Use(const Projection& projection) {
  projection_ = projection;
  // The reset stays pending until triangles arrive; switching to an untested projection before
  // that drops it.
  resetsDepth_ = projection.depth == Depth::Tested;
}

std::span<Vertex> DrawList::Add(const Brush& brush, std::span<const Vertex> vertices,
                                std::span<const std::uint32_t> triangles) {
  // Leaves out an incomplete last triangle: of 8 indices, 6 are used.
  triangles = triangles.first(triangles.size() / 3 * 3);
  if (triangles.empty()) return {};
  // Checked before anything is stored, so a bad index leaves the list as it was.
  if (std::ranges::max(triangles) >= vertices.size()) {
    throw OutOfRangeError("A triangle names a vertex that does not exist");
  }

  // Only the last batch can be extended. Joining an earlier one with an equal brush would break
  // the back-to-front order.
  if (batches_.empty() || resetsDepth_ || batches_.back().brush != brush ||
      batches_.back().projection != projection_) {
    // The exchange gives the pending reset to this batch alone; left set, it would split off a new
    // batch at each Add.
    batches_.push_back({brush, BrushStamp::Of(brush), projection_,
                        std::exchange(resetsDepth_, false),
                        static_cast<std::uint32_t>(indices_.size())});
  }
  batches_.back().indexCount += static_cast<std::uint32_t>(triangles.size());

  const auto firstVertex = static_cast<std::uint32_t>(vertices_.size());
  // Shifts the caller's indices past the vertices already stored: after 4 vertices, the triangle
  // 0, 1, 2 becomes 4, 5, 6.
  for (const std::uint32_t index : triangles) indices_.push_back(firstVertex + index);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  return std::span(vertices_).subspan(firstVertex);
}

void DrawList::AddRectangle(const Brush& brush, Rect area, Color color) {
  const auto corner = [&](Vector2 uv) {
    const Vector2 point = area.PointAt(uv);
    return Vertex{{point.x, point.y, 0}, ToColor32(color), uv};
  };
  // Two triangles that share the diagonal from the lower left corner to the upper right.
  constexpr std::array<std::uint32_t, 6> kTriangles{0, 1, 2, 2, 3, 0};
  Add(brush, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})},
      kTriangles);
}

bool DrawList::IsOutdated() const {
  // Compares the stamp taken when the batch was begun with a new one, as an equal brush can still
  // have changed assets.
  return std::ranges::any_of(
      batches_, [](const Batch& batch) { return batch.stamp != BrushStamp::Of(batch.brush); });
}

bool DrawList::operator==(const DrawList& other) const {
  return size_ == other.size_ && background_ == other.background_ && batches_ == other.batches_ &&
         vertices_ == other.vertices_ && indices_ == other.indices_;
}

}  // namespace platform
