#pragma once

#include "platform/graphics/texture.h"
#include "platform/scene/behaviour.h"

namespace platform {

/// Looks along its transform's forward axis.
class Camera final : public Behaviour {
 public:
  static void Describe(TypeBuilder<Camera>& type);

  /// The first running camera whose object has the tag "main", or null.
  static Ref<Camera> Main();

  /// Vertical, in degrees.
  float fieldOfView = 60;
  bool orthographic = false;
  /// Half the height of the view.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 1000;
  bool clears = true;
  Color backgroundColor = Color::Black();
  /// Null for the screen.
  Ref<RenderTarget> target;
};

}  // namespace platform
