#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/graphics/material.h"
#include "platform/math/matrix.h"
#include "platform/math/rect.h"

namespace platform {

struct Vertex {
  Vector3 position;
  Color32 color{255, 255, 255, 255};
  /// (0, 0) is the texture's lower left corner and (1, 1) its upper right.
  Vector2 uv;

  bool operator==(const Vertex&) const = default;
};

/// How triangles are drawn. Neighbours with equal brushes share one batch.
struct Brush {
  /// Null for the material's texture, or else plain white.
  Ref<Texture> texture;
  /// Null for the texture times the vertex colour.
  Ref<Material> material;
  /// In the surface's pixels from its lower left corner.
  std::optional<Rect> clip;

  /// The texture that is sampled, or null.
  Ref<Texture> MainTexture() const { return texture || !material ? texture : material->texture; }

  bool operator==(const Brush&) const = default;
};

enum class Depth { Ignored, Tested };

/// Maps the positions of vertices onto the surface.
struct Projection {
  Matrix4x4 matrix;
  Depth depth = Depth::Ignored;

  bool operator==(const Projection&) const = default;
};

/// The state of the assets behind a brush, which may change while the brush stays equal.
struct BrushStamp {
  static BrushStamp Of(const Brush& brush);

  Ref<Texture> texture;
  Ref<Shader> shader;
  Color color = Color::White();
  /// Each is 0 without its asset.
  std::uint64_t textureRevision = 0, materialRevision = 0;

  bool operator==(const BrushStamp&) const = default;
};

struct Batch {
  Brush brush;
  BrushStamp stamp;
  Projection projection;
  /// The first of a camera's batches, which nothing drawn earlier can hide.
  bool resetsDepth = false;
  std::uint32_t firstIndex = 0, indexCount = 0;

  bool operator==(const Batch&) const = default;
};

/// All that is drawn on one surface, back to front. Once it has grown, refilling it allocates
/// nothing. Two equal lists give the same picture.
class DrawList {
 public:
  /// Empties it. Without a background the surface keeps what it shows. Positions are then pixels.
  void Reset(Vector2Int size, std::optional<Color> background = {});

  /// Later positions are pixels from the surface's lower left corner, and their z is ignored.
  void UsePixels();
  void Use(const Projection& projection);

  /// Adds triangles, each three indices into `vertices`, and gives the list's own copy of the
  /// vertices, which the caller may move and tint until the next call. Raises OutOfRangeError for
  /// an index that names no vertex.
  std::span<Vertex> Add(const Brush& brush, std::span<const Vertex> vertices,
                        std::span<const std::uint32_t> triangles);
  /// Shows the whole texture.
  void AddRectangle(const Brush& brush, Rect area, Color color = Color::White());

  Vector2Int Size() const { return size_; }
  const std::optional<Color>& Background() const { return background_; }
  std::span<const Vertex> Vertices() const { return vertices_; }
  std::span<const std::uint32_t> Indices() const { return indices_; }
  std::span<const Batch> Batches() const { return batches_; }

  /// A texture or a material has changed since it was added.
  bool IsOutdated() const;

  bool operator==(const DrawList& other) const;

 private:
  Vector2Int size_;
  std::optional<Color> background_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
  Projection projection_;
  bool resetsDepth_ = false;
};

}  // namespace platform
