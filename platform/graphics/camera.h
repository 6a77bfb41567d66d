#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// Looks along its transform's forward axis.
class Camera final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// Of the running cameras whose object has the tag "main", the one enabled first; or null.
  static Ref<Camera> Main();

  /// In pixels: that of the target, or of the screen.
  Vector2Int SurfaceSize() const;
  /// Projects what it sees into the cube from -1 to 1.
  Matrix4x4 WorldToClip() const;

  /// Brings the target up to date now, whether the camera is running or not. The screen is drawn
  /// only by frames.
  void Render();

  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of the view.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  bool clears = true;
  Color backgroundColor = Color::Black();
  /// Otherwise it draws only its canvases.
  bool drawsMeshes = true;
  /// Null for the screen.
  Ref<RenderTarget> target;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class FrameRenderer;

  struct Drawing {
    DrawList list;
    Ref<RenderTarget> target;
    /// The target's, afterwards.
    std::uint64_t revision = 0;
  };

  Drawing lastDrawing_;
};

}  // namespace platform
