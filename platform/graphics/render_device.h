#pragma once

#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform {

/// What draws; the host puts one in place as a Service. Frame thread only.
class RenderDevice {
 public:
  virtual ~RenderDevice() = default;

  /// The screen shows the list until the next call.
  virtual void Present(const DrawList& list) = 0;

  /// A target is clear until it is first drawn into.
  virtual void Draw(const DrawList& list, RenderTarget& target) = 0;

  /// Row by row from the bottom, not multiplied by alpha.
  virtual std::vector<Color32> ReadPixels(RenderTarget& target) = 0;
};

}  // namespace platform
