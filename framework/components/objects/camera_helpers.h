#pragma once

#include "framework/core/transform_data.h"
#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// Hangs its object under the main camera, and under the next one when that is switched off. The
/// object goes when its home, the parent at its first frame, is destroyed.
class CameraDispatcher : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<CameraDispatcher>& type);

  /// In the camera's space; the rotation is in Euler degrees.
  platform::Vector3 localPosition, localRotation;
  /// Whether it returns home for as long as that is inactive.
  bool disableCheck = false;

 protected:
  void OnFirstFrame() override;
  void OnDisable() override;

 private:
  static platform::Fiber FollowNextCamera(platform::Ref<CameraDispatcher> self);

  void OnFrame() override;
  void DispatchTarget();
  bool IsHomeActive() const;

  /// Its own transform when it had no parent.
  platform::Ref<platform::Transform> originalParent_;
  TransformData originalTransformData_;
  bool dispatched_ = false;
};

/// Has the canvas on its object drawn by the main camera, from the first frame on.
class CanvasToMainCamera : public SBehaviour {
 protected:
  void OnFirstFrame() override { Init(); }

 private:
  void Init();
};

}  // namespace ZAvedureve
