#pragma once

#include "framework/core/tuple.h"
#include "framework/tween_shortcuts/shortcut.h"
#include "platform/device/audio.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/material.h"
#include "platform/graphics/text_mesh.h"
#include "platform/scene/physics.h"

// Shortcuts for single properties of the engine's components; shortcut.h gives their forms. Each
// property has its changer, which its shortcut writes through.

namespace ZAvedureve {

using platform::AudioSource;
using platform::BoxCollider;
using platform::Camera;
using platform::CapsuleCollider;
using platform::Color;
using platform::Light;
using platform::Material;
using platform::Ref;
using platform::Rigidbody;
using platform::ShaderPropertyId;
using platform::SphereCollider;
using platform::TextMesh;
using platform::WheelCollider;

namespace STweenColliderExtension {

inline constexpr Changer<&BoxCollider::center> _changeCenter;
inline constexpr Changer<&BoxCollider::size> _changeSize;
inline constexpr Changer<&SphereCollider::radius> _changeSphereColliderRadius;
inline constexpr Changer<&SphereCollider::center> _changeSphereColliderCenter;
inline constexpr Changer<&CapsuleCollider::radius> _changeCapsuleColliderRadius;
inline constexpr Changer<&CapsuleCollider::height> _changeCapsuleColliderHeight;
inline constexpr Changer<&CapsuleCollider::center> _changeCapsuleColliderCenter;
inline constexpr Changer<&WheelCollider::brakeTorque> _changeWheelColliderBrakeTorque;
inline constexpr Changer<&WheelCollider::forceAppPointDistance>
    _changeWheelColliderForceAppPointDistance;
inline constexpr Changer<&WheelCollider::mass> _changeWheelColliderMass;
inline constexpr Changer<&WheelCollider::motorTorque> _changeWheelColliderMotorTorque;
inline constexpr Changer<&WheelCollider::radius> _changeWheelColliderRadius;
inline constexpr Changer<&WheelCollider::steerAngle> _changeWheelColliderSteerAngle;
inline constexpr Changer<&WheelCollider::suspensionDistance> _changeWheelColliderSuspensionDistance;
inline constexpr Changer<&WheelCollider::wheelDampingRate> _changeWheelColliderWheelDampingRate;
inline constexpr Changer<&WheelCollider::center> _changeWheelColliderCenter;

inline constexpr Overloads<Changes<_changeCenter>, Changes<_changeSphereColliderCenter>,
                           Changes<_changeCapsuleColliderCenter>,
                           Changes<_changeWheelColliderCenter>>
    twnCenter;
inline constexpr Overloads<Changes<_changeSphereColliderRadius>,
                           Changes<_changeCapsuleColliderRadius>,
                           Changes<_changeWheelColliderRadius>>
    twnRadius;
inline constexpr Changes<_changeSize> twnSize;
inline constexpr Changes<_changeCapsuleColliderHeight> twnHeight;
inline constexpr Changes<_changeWheelColliderBrakeTorque> twnBrakeTorque;
inline constexpr Changes<_changeWheelColliderForceAppPointDistance> twnForceAppPointDistance;
inline constexpr Changes<_changeWheelColliderMass> twnMass;
inline constexpr Changes<_changeWheelColliderMotorTorque> twnMotorTorque;
inline constexpr Changes<_changeWheelColliderSteerAngle> twnSteerAngle;
inline constexpr Changes<_changeWheelColliderSuspensionDistance> twnSuspensionDistance;
inline constexpr Changes<_changeWheelColliderWheelDampingRate> twnWheelDampingRate;

}  // namespace STweenColliderExtension

namespace STweenRigidbodyExtension {

inline constexpr Changer<&Rigidbody::angularDrag> _changeRigidbodyAngularDrag;
inline constexpr Changer<&Rigidbody::drag> _changeRigidbodyDrag;
inline constexpr Changer<&Rigidbody::mass> _changeRigidbodyMass;
inline constexpr Changer<&Rigidbody::maxAngularVelocity> _changeRigidbodyMaxAngularVelocity;
inline constexpr Changer<&Rigidbody::maxDepenetrationVelocity>
    _changeRigidbodyMaxDepenetrationVelocity;
inline constexpr Changer<&Rigidbody::sleepThreshold> _changeRigidbodySleepThreshold;
inline constexpr Changer<&Rigidbody::solverIterationCount> _changeRigidbodySolverIterationCount;
inline constexpr Changer<&Rigidbody::angularVelocity> _changeRigidbodyAngularVelocity;
inline constexpr Changer<&Rigidbody::centerOfMass> _changeRigidbodyCenterOfMass;
inline constexpr Changer<&Rigidbody::inertiaTensor> _changeRigidbodyInertiaTensor;
inline constexpr Changer<&Rigidbody::position> _changeRigidbodyPosition;
inline constexpr Changer<&Rigidbody::velocity> _changeRigidbodyVelocity;
inline constexpr Changer<&Rigidbody::inertiaTensorRotation> _changeRigidbodyInertiaTensorRotation;
inline constexpr Changer<&Rigidbody::rotation> _changeRigidbodyRotation;

inline constexpr Changes<_changeRigidbodyAngularDrag> twnAngularDrag;
inline constexpr Changes<_changeRigidbodyDrag> twnDrag;
inline constexpr Changes<_changeRigidbodyMass> twnMass;
inline constexpr Changes<_changeRigidbodyMaxAngularVelocity> twnMaxAngularVelocity;
inline constexpr Changes<_changeRigidbodyMaxDepenetrationVelocity> twnMaxDepenetrationVelocity;
inline constexpr Changes<_changeRigidbodySleepThreshold> twnSleepThreshold;
inline constexpr Changes<_changeRigidbodySolverIterationCount> twnSolverIterationCount;
inline constexpr Changes<_changeRigidbodyAngularVelocity> twnAngularVelocity;
inline constexpr Changes<_changeRigidbodyCenterOfMass> twnCenterOfMass;
inline constexpr Changes<_changeRigidbodyInertiaTensor> twnInertiaTensor;
inline constexpr Changes<_changeRigidbodyPosition> twnPosition;
inline constexpr Changes<_changeRigidbodyVelocity> twnVelocity;
inline constexpr Changes<_changeRigidbodyInertiaTensorRotation> twnInertiaTensorRotation;
inline constexpr Changes<_changeRigidbodyRotation> twnRotation;

}  // namespace STweenRigidbodyExtension

namespace STweenAudioSourceExtension {

inline constexpr Changer<&AudioSource::dopplerLevel> _changeAudioSourceDopplerLevel;
inline constexpr Changer<&AudioSource::maxDistance> _changeAudioSourceMaxDistance;
inline constexpr Changer<&AudioSource::minDistance> _changeAudioSourceMinDistance;
inline constexpr Changer<&AudioSource::panStereo> _changeAudioSourcePanStereo;
inline constexpr Changer<&AudioSource::pitch> _changeAudioSourcePitch;
inline constexpr Changer<&AudioSource::reverbZoneMix> _changeAudioSourceReverbZoneMix;
inline constexpr Changer<&AudioSource::spatialBlend> _changeAudioSourceSpatialBlend;
inline constexpr Changer<&AudioSource::spread> _changeAudioSourceSpread;
inline constexpr Changer<&AudioSource::time> _changeAudioSourceTime;
inline constexpr Changer<&AudioSource::volume> _changeAudioSourceVolume;
inline constexpr Changer<&AudioSource::priority> _changeAudioSourcePriority;
inline constexpr Changer<&AudioSource::timeSamples> _changeAudioSourceTimeSamples;

inline constexpr Changes<_changeAudioSourceDopplerLevel> twnDopplerLevel;
inline constexpr Changes<_changeAudioSourceMaxDistance> twnMaxDistance;
inline constexpr Changes<_changeAudioSourceMinDistance> twnMinDistance;
inline constexpr Changes<_changeAudioSourcePanStereo> twnPanStereo;
inline constexpr Changes<_changeAudioSourcePitch> twnPitch;
inline constexpr Changes<_changeAudioSourceReverbZoneMix> twnReverbZoneMix;
inline constexpr Changes<_changeAudioSourceSpatialBlend> twnSpatialBlend;
inline constexpr Changes<_changeAudioSourceSpread> twnSpread;
inline constexpr Changes<_changeAudioSourceTime> twnTime;
inline constexpr Changes<_changeAudioSourceVolume> twnVolume;
inline constexpr Changes<_changeAudioSourcePriority> twnPriority;
inline constexpr Changes<_changeAudioSourceTimeSamples> twnTimeSamples;

}  // namespace STweenAudioSourceExtension

namespace STweenLightExtension {

inline constexpr Changer<&Light::intensity> _changeLightIntensity;
inline constexpr PropertyChanger<TweenPropertyField<TweenProperty<&Light::color>, &Color::a>>
    _changeColorAlpha;
inline constexpr Changer<&Light::color> _changeColor;
inline constexpr Changer<&Light::shadowStrength> _changeShadowStrength;

inline constexpr Changes<_changeLightIntensity> twnIntensity;
/// Keeps red, green and blue.
inline constexpr Changes<_changeColorAlpha> twnColorAlpha;
inline constexpr Changes<_changeColor> twnColor;
inline constexpr Changes<_changeShadowStrength> twnShadowStrength;

}  // namespace STweenLightExtension

namespace STweenCameraExtension {

inline constexpr Changer<&Camera::fieldOfView> _changeFieldOfView;

inline constexpr Changes<_changeFieldOfView> twnFieldOfView;

}  // namespace STweenCameraExtension

namespace STweenTextMeshExtension {

inline constexpr Changer<&TextMesh::characterSize> _changeCharacterSize;
inline constexpr Changer<&TextMesh::lineSpacing> _changeLineSpacing;
inline constexpr Changer<&TextMesh::offsetZ> _changeOffsetZ;
inline constexpr Changer<&TextMesh::tabSize> _changeTabSize;
inline constexpr Changer<&TextMesh::fontSize> _changeFontSize;
inline constexpr Changer<&TextMesh::color> _changeColor;

inline constexpr Changes<_changeCharacterSize> twnCharacterSize;
inline constexpr Changes<_changeLineSpacing> twnLineSpacing;
inline constexpr Changes<_changeOffsetZ> twnOffsetZ;
inline constexpr Changes<_changeTabSize> twnTabSize;
inline constexpr Changes<_changeFontSize> twnFontSize;
inline constexpr Changes<_changeColor> twnColor;

}  // namespace STweenTextMeshExtension

namespace STweenMaterialExtension {

/// A shader property of a material, given with its id.
using FloatProperty = Tuple<Ref<Material>, ShaderPropertyId>;

/// Sets the float property of the material.
void _changeFloatProp(const FloatProperty& property, float value);

/// A float property of the shader. There is no form without `from`.
STweenState& twnFloat(const Ref<Material>& obj, std::string_view name, float from, float to,
                      float duration);

}  // namespace STweenMaterialExtension
}  // namespace ZAvedureve
