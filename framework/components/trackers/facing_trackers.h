#pragma once

#include "framework/components/trackers/abs_tracker.h"
#include "platform/graphics/camera.h"

namespace ZAvedureve {

// Those that face a camera do nothing while there is no main one, even with a target of their own.

/// Points its forward axis away from the main camera.
class Billboard : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<Billboard>& type);

  platform::Vector3 offset;

 protected:
  void OnReposition() override;
};

/// Points its forward axis at a camera.
class LookAtCamera : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<LookAtCamera>& type);

  void OnReset() override;

  /// Without one, the main camera.
  platform::Ref<platform::Camera> _target;
  platform::Vector3 _offset;
  /// Turns only about the vertical axis.
  bool onlyY = false;
  /// Works in its parent's space; unless `use2D` is set, it needs a parent.
  bool useLocal = false;
  /// Copies the camera's rotation instead.
  bool use2D = false;

 protected:
  void OnReposition() override;

 private:
  void LookInWorld(platform::Vector3 direction);
  void LookInParent(platform::Vector3 direction);
};

/// Points its forward axis at a camera, and grows with the distance so as to seem the same size.
class LookAtCameraAndScale : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<LookAtCameraAndScale>& type);

  void OnReset() override;

  /// Without one, the main camera.
  platform::Ref<platform::Camera> _target;
  platform::Vector3 _offset;
  /// For each unit of distance.
  float _scale = 1;
  float _minScale = 0;

 protected:
  void OnReposition() override;
};

class LookAtTransform : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<LookAtTransform>& type);

  platform::Ref<platform::Transform> _target;
  platform::Vector3 _offset;

 protected:
  void OnReposition() override;
};

}  // namespace ZAvedureve
