/*
 * Declares components that are plain public settings with defaults, each paired with a Describe
 * that has to be kept in step with its fields. No method reacts to a write.
 */
#pragma once

#include "platform/math/quaternion.h"
#include "platform/scene/behaviour.h"

// These hold their settings, for scene data and tweens. Nothing simulates them.

namespace platform {

class BoxCollider final : public Component {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);

  Vector3 center;
  Vector3 size = Vector3::One();
};

class SphereCollider final : public Component {
 public:
  static void Describe(TypeBuilder<SphereCollider>& type);

  Vector3 center;
  // Half a unit, so the default sphere is 1 across, like the default box.
  float radius = 0.5f;
};

class CapsuleCollider final : public Component {
 public:
  static void Describe(TypeBuilder<CapsuleCollider>& type);

  Vector3 center;
  float radius = 0.5f;
  // Equal to twice the default radius: 2 * 0.5 = 1.
  float height = 1;
};

class WheelCollider final : public Component {
 public:
  static void Describe(TypeBuilder<WheelCollider>& type);

  Vector3 center;
  float radius = 0.5f;
  float mass = 20;
  float brakeTorque = 0;
  float motorTorque = 0;
  float steerAngle = 0;
  float forceAppPointDistance = 0;
  float suspensionDistance = 0.3f;
  float wheelDampingRate = 0.25f;
};

class Rigidbody final : public Component {
 public:
  static void Describe(TypeBuilder<Rigidbody>& type);

  // A value of its own and not a view of the transform's position.
  Vector3 position;
  Quaternion rotation;
  Vector3 velocity;
  Vector3 angularVelocity;
  Vector3 centerOfMass;
  Vector3 inertiaTensor = Vector3::One();
  Quaternion inertiaTensorRotation;
  float mass = 1;
  float drag = 0;
  float angularDrag = 0;
  float maxAngularVelocity = 10;
  float maxDepenetrationVelocity = 10;
  float sleepThreshold = 0;
  int solverIterationCount = 6;
};

// Being a Behaviour, it can be enabled and disabled, unlike the bare components above.
class Cloth final : public Behaviour {};

}  // namespace platform
