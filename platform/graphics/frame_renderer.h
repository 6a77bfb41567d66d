#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/event.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/canvas_source.h"
#include "platform/graphics/renderer.h"

namespace platform {

/// Draws each frame: the cameras that have a target, then those of the screen in the order in
/// which they were enabled, then the overlay canvases. A picture that has not changed is not drawn
/// again. Without a RenderDevice it only builds the lists. Frame thread only.
class FrameRenderer {
 public:
  FrameRenderer();

  /// The engine's own; frames are drawn from the first call on.
  static FrameRenderer& Current();

  /// The source must last until it is replaced, by null if need be.
  void SetCanvasSource(CanvasSource* source);

  /// What the screen shows.
  const DrawList& ScreenList() const { return shown_; }

 private:
  friend class Camera;
  friend class MeshRenderer;

  /// A camera's settings are plain fields, so a change shows only by comparison.
  struct View {
    static View Of(Camera& camera);

    Ref<Camera> camera;
    Ref<RenderTarget> target;
    Matrix4x4 worldToClip;
    std::optional<Color> background;

    bool operator==(const View&) const = default;
  };

  void DrawFrame();
  void RefreshCanvases();
  bool TakeChanges();
  void DrawScreen();
  void DrawIntoTarget(const View& view);
  void RenderNow(Camera& camera);
  void AddView(const View& view, DrawList& list);
  void AddMeshes(const View& view, DrawList& list);
  void AddMesh(MeshRenderer& renderer, DrawList& list);

  CanvasSource* canvases_ = nullptr;
  /// Those that are running.
  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> renderers_;

  bool changed_ = true;
  std::uint64_t sceneRevision_ = 0;
  std::vector<View> views_;
  DrawList shown_, scratch_;
  std::vector<std::pair<float, std::size_t>> farToNear_;
  std::vector<Vertex> meshVertices_;
  ScopedSubscription onDraw_;
};

/// Replaces the picture of `destination` by that of `source`, drawn with `material` if there is
/// one. Raises ArgumentError when the two are the same.
void CopyTexture(const Ref<Texture>& source, const Ref<RenderTarget>& destination,
                 const Ref<Material>& material = nullptr);

}  // namespace platform
