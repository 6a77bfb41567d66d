#pragma once

#include <vector>

#include "platform/graphics/texture.h"

namespace platform {

/// What draws; the host puts one in place as a Service. Frame thread only.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// Row by row from the bottom.
  virtual std::vector<Color32> ReadPixels(RenderTarget& target) = 0;
};

}  // namespace platform
