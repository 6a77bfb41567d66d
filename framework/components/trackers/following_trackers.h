#pragma once

#include "framework/components/trackers/abs_tracker.h"
#include "platform/graphics/camera.h"

namespace ZAvedureve {

class PositionTracker : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<PositionTracker>& type);

  platform::Vector3 MyPosition() const { return PositionOf(*GetTransform()); }
  void SetMyPosition(platform::Vector3 position) { Place(*GetTransform(), position); }
  platform::Vector3 TargetPosition() const { return PositionOf(*_target); }
  void SetTargetPosition(platform::Vector3 position) { Place(*_target, position); }

  platform::Ref<platform::Transform> _target;
  platform::Vector3 _offset;
  /// Whether both positions are local ones.
  bool _useLocal = false;
  bool _trackX = true, _trackY = true, _trackZ = true;

 protected:
  void OnReposition() override;

 private:
  platform::Vector3 PositionOf(const platform::Transform& transform) const;
  void Place(platform::Transform& transform, platform::Vector3 position) const;
};

class RotationTracker : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<RotationTracker>& type);

  platform::Ref<platform::Transform> _target;
  platform::Vector3 _offset;

 protected:
  void OnReposition() override;
};

/// Follows rotation, position and scale.
class TransformTracker : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<TransformTracker>& type);

  platform::Ref<platform::Transform> _target;
  /// Along its own axes, once it has turned.
  platform::Vector3 _offsetPos;
  bool _trackPosX = true, _trackPosY = true, _trackPosZ = true;
  platform::Vector3 _offsetRot;
  /// An axis that is not tracked still takes the target's angle, but without the offset.
  bool _trackRotX = true, _trackRotY = true, _trackRotZ = true;
  /// Whether its local scale follows the target's world scale, or the local one.
  bool _useLossyScale = false;
  bool _trackScaleX = true, _trackScaleY = true, _trackScaleZ = true;

 protected:
  void OnReposition() override;
};

/// Keeps its place beside a camera.
class CameraPositionTracker : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<CameraPositionTracker>& type);

  void OnValidate() override { rotationOffset_ = platform::Quaternion::FromEuler(rotationOffset); }

  /// Without one, the main camera.
  platform::Ref<platform::Camera> _target;
  platform::Vector3 localPosition;
  /// Whether it turns with the camera, and then whether only about the vertical axis.
  bool useRotation = true, useOnlyHeading = false;
  /// Read at the first frame and on validation.
  platform::Vector3 rotationOffset;

 protected:
  void OnFirstFrame() override;
  void OnReposition() override;

 private:
  platform::Quaternion rotationOffset_;
};

/// Takes the size of another rectangle whenever that changes.
class UISizeTracker : public AbsTracker {
 public:
  static void Describe(platform::TypeBuilder<UISizeTracker>& type);

  platform::Ref<platform::RectTransform> _target;
  /// Added once to the width and the height.
  platform::Vector2 padding;
  bool enableWidth = true, enableHeight = true;

 protected:
  void OnReposition() override;

 private:
  platform::Vector2 befSize_;
};

}  // namespace ZAvedureve
