#pragma once

#include "framework/runtime/s_behaviour.h"

namespace ZAvedureve {

/// The settings of a component that turns its object in the late pass, on scaled time.
class Spinner : public platform::ScriptComponent {
 public:
  static void Describe(platform::TypeBuilder<Spinner>& type);

  /// In its own space.
  platform::Vector3 axis = platform::Vector3::Up();
  /// Degrees a second.
  float angle = 90;
  /// Whether each enabling brings back the world rotation that it was created with.
  bool resetOnEnable = true;

 protected:
  Spinner() = default;

  void OnCreate() override { startupRotation_ = GetTransform()->Rotation(); }
  void OnEnable() override;

 private:
  platform::Quaternion startupRotation_;
};

/// Turns smoothly.
class ObjectRotation : public Spinner {
 private:
  void OnLateFrame() override;
};

/// Turns in steps, as a clock's hand does; at most one in a frame.
class ObjectRotationDivide : public Spinner {
 public:
  static void Describe(platform::TypeBuilder<ObjectRotationDivide>& type);

  /// The steps of a whole turn. Read at creation, where 0 is logged as an error.
  int divideCount = 12;

 protected:
  void OnCreate() override;

 private:
  void OnLateFrame() override;

  /// In degrees: one step, and how much of it is due.
  float accumulateLimit_ = 0, accumulated_ = 0;
};

/// Jumps to a random place about its parent's origin in every frame.
class WigglePosition : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<WigglePosition>& type);

  /// The largest offset on each axis.
  platform::Vector3 value;

 private:
  void OnFrame() override;
};

}  // namespace ZAvedureve
