#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/color.h"
#include "platform/scene/asset.h"

namespace platform {

class Mesh final : public Asset {
 public:
  static void Describe(TypeBuilder<Mesh>& type);

  std::vector<Vector3> positions;
  /// One for each position, or none.
  std::vector<Color32> colors;
  std::vector<Vector2> textureCoordinates;
  /// Three indices into the positions for each.
  std::vector<std::uint32_t> triangles;
};

}  // namespace platform
