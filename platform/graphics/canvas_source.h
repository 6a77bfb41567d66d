#pragma once

#include "platform/graphics/draw_list.h"

namespace platform {

class Camera;

/// How the UI toolkit takes part in drawing; see FrameRenderer::SetCanvasSource.
class CanvasSource {
 public:
  virtual ~CanvasSource() = default;

  /// Brings layout and meshes up to date: once in each frame, and before a camera renders on
  /// demand. True when something looks different since the last call. The renderer itself notices
  /// a new SceneRevision, and changes to the textures and materials that it last drew.
  virtual bool Refresh() = 0;

  /// Adds the canvases that `camera` draws or, for null, those that lie over the whole screen. The
  /// list takes pixels and has the size of the surface. It must change nothing in any scene.
  virtual void AddCanvases(const Camera* camera, DrawList& list) = 0;
};

}  // namespace platform
