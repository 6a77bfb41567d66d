/*
 * Makes the settings of the colliders and the rigidbody known by name to code that works through
 * type descriptions. Each Describe names Component as the base and then hands over pointers to
 * members, so no setter runs on a write and no range is checked here.
 */
#include "platform/scene/physics.h"

namespace platform {

// The strings stand apart from the C++ names: renaming a member leaves the described name as it
// was, while changing a string changes the name that others look up.
void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
  type.Base<Component>().Field("center", &BoxCollider::center).Field("size", &BoxCollider::size);
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
  type.Base<Component>()
      .Field("center", &SphereCollider::center)
      .Field("radius", &SphereCollider::radius);
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
  type.Base<Component>()
      .Field("center", &CapsuleCollider::center)
      .Field("radius", &CapsuleCollider::radius)
      .Field("height", &CapsuleCollider::height);
}

// A field missing from this chain would still work in C++, but SceneDataCopier, which goes through
// the described members, would pass it over.
void WheelCollider::Describe(TypeBuilder<WheelCollider>& type) {
  type.Base<Component>()
      .Field("center", &WheelCollider::center)
      .Field("radius", &WheelCollider::radius)
      .Field("mass", &WheelCollider::mass)
      .Field("brakeTorque", &WheelCollider::brakeTorque)
      .Field("motorTorque", &WheelCollider::motorTorque)
      .Field("steerAngle", &WheelCollider::steerAngle)
      .Field("forceAppPointDistance", &WheelCollider::forceAppPointDistance)
      .Field("suspensionDistance", &WheelCollider::suspensionDistance)
      .Field("wheelDampingRate", &WheelCollider::wheelDampingRate);
}

// Position and rotation are the body's own fields, so writing them by name does not move the
// transform.
void Rigidbody::Describe(TypeBuilder<Rigidbody>& type) {
  type.Base<Component>()
      .Field("position", &Rigidbody::position)
      .Field("rotation", &Rigidbody::rotation)
      .Field("velocity", &Rigidbody::velocity)
      .Field("angularVelocity", &Rigidbody::angularVelocity)
      .Field("centerOfMass", &Rigidbody::centerOfMass)
      .Field("inertiaTensor", &Rigidbody::inertiaTensor)
      .Field("inertiaTensorRotation", &Rigidbody::inertiaTensorRotation)
      .Field("mass", &Rigidbody::mass)
      .Field("drag", &Rigidbody::drag)
      .Field("angularDrag", &Rigidbody::angularDrag)
      .Field("maxAngularVelocity", &Rigidbody::maxAngularVelocity)
      .Field("maxDepenetrationVelocity", &Rigidbody::maxDepenetrationVelocity)
      .Field("sleepThreshold", &Rigidbody::sleepThreshold)
      .Field("solverIterationCount", &Rigidbody::solverIterationCount);
}

}  // namespace platform
