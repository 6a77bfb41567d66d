#pragma once

#include "framework/tween_shortcuts/shortcut.h"
#include "platform/device/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/material.h"
#include "platform/graphics/text_mesh.h"
#include "platform/scene/physics.h"

// Shortcuts for single properties of the engine's components; shortcut.h gives their forms.

namespace ZAvedureve {

namespace STweenColliderExtension {

inline constexpr Overloads<Changes<&BoxCollider::center>, Changes<&SphereCollider::center>,
                           Changes<&CapsuleCollider::center>, Changes<&WheelCollider::center>>
    twnCenter;
inline constexpr Overloads<Changes<&SphereCollider::radius>, Changes<&CapsuleCollider::radius>,
                           Changes<&WheelCollider::radius>>
    twnRadius;
inline constexpr Changes<&BoxCollider::size> twnSize;
inline constexpr Changes<&CapsuleCollider::height> twnHeight;
inline constexpr Changes<&WheelCollider::brakeTorque> twnBrakeTorque;
inline constexpr Changes<&WheelCollider::forceAppPointDistance> twnForceAppPointDistance;
inline constexpr Changes<&WheelCollider::mass> twnMass;
inline constexpr Changes<&WheelCollider::motorTorque> twnMotorTorque;
inline constexpr Changes<&WheelCollider::steerAngle> twnSteerAngle;
inline constexpr Changes<&WheelCollider::suspensionDistance> twnSuspensionDistance;
inline constexpr Changes<&WheelCollider::wheelDampingRate> twnWheelDampingRate;

}  // namespace STweenColliderExtension

namespace STweenRigidbodyExtension {

inline constexpr Changes<&Rigidbody::angularDrag> twnAngularDrag;
inline constexpr Changes<&Rigidbody::drag> twnDrag;
inline constexpr Changes<&Rigidbody::mass> twnMass;
inline constexpr Changes<&Rigidbody::maxAngularVelocity> twnMaxAngularVelocity;
inline constexpr Changes<&Rigidbody::maxDepenetrationVelocity> twnMaxDepenetrationVelocity;
inline constexpr Changes<&Rigidbody::sleepThreshold> twnSleepThreshold;
inline constexpr Changes<&Rigidbody::solverIterationCount> twnSolverIterationCount;
inline constexpr Changes<&Rigidbody::angularVelocity> twnAngularVelocity;
inline constexpr Changes<&Rigidbody::centerOfMass> twnCenterOfMass;
inline constexpr Changes<&Rigidbody::inertiaTensor> twnInertiaTensor;
inline constexpr Changes<&Rigidbody::position> twnPosition;
inline constexpr Changes<&Rigidbody::velocity> twnVelocity;
inline constexpr Changes<&Rigidbody::inertiaTensorRotation> twnInertiaTensorRotation;
inline constexpr Changes<&Rigidbody::rotation> twnRotation;

}  // namespace STweenRigidbodyExtension

namespace STweenAudioSourceExtension {

inline constexpr Changes<&AudioSource::dopplerLevel> twnDopplerLevel;
inline constexpr Changes<&AudioSource::maxDistance> twnMaxDistance;
inline constexpr Changes<&AudioSource::minDistance> twnMinDistance;
inline constexpr Changes<&AudioSource::panStereo> twnPanStereo;
inline constexpr Changes<&AudioSource::pitch> twnPitch;
inline constexpr Changes<&AudioSource::reverbZoneMix> twnReverbZoneMix;
inline constexpr Changes<&AudioSource::spatialBlend> twnSpatialBlend;
inline constexpr Changes<&AudioSource::spread> twnSpread;
inline constexpr Changes<&AudioSource::time> twnTime;
inline constexpr Changes<&AudioSource::volume> twnVolume;
inline constexpr Changes<&AudioSource::priority> twnPriority;
inline constexpr Changes<&AudioSource::timeSamples> twnTimeSamples;

}  // namespace STweenAudioSourceExtension

namespace STweenLightExtension {

inline constexpr Changes<&Light::intensity> twnIntensity;
inline constexpr Changes<&Light::color> twnColor;
inline constexpr Changes<&Light::shadowStrength> twnShadowStrength;
inline constexpr ChangesProperty<TweenPropertyField<TweenProperty<&Light::color>, &Color::a>>
    twnColorAlpha;

}  // namespace STweenLightExtension

namespace STweenCameraExtension {

inline constexpr Changes<&Camera::fieldOfView> twnFieldOfView;

}  // namespace STweenCameraExtension

namespace STweenTextMeshExtension {

inline constexpr Changes<&TextMesh::characterSize> twnCharacterSize;
inline constexpr Changes<&TextMesh::lineSpacing> twnLineSpacing;
inline constexpr Changes<&TextMesh::offsetZ> twnOffsetZ;
inline constexpr Changes<&TextMesh::tabSize> twnTabSize;
inline constexpr Changes<&TextMesh::fontSize> twnFontSize;
inline constexpr Changes<&TextMesh::color> twnColor;

}  // namespace STweenTextMeshExtension

namespace STweenMaterialExtension {

/// A float property of the shader. There is no form without `from`.
STweenState& twnFloat(const Ref<Material>& obj, std::string_view name, float from, float to,
                      float duration);

}  // namespace STweenMaterialExtension
}  // namespace ZAvedureve
