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

namespace STweenColliderExtension {

inline constexpr Changer<&platform::BoxCollider::center> _changeCenter;
inline constexpr Changer<&platform::BoxCollider::size> _changeSize;
inline constexpr Changer<&platform::SphereCollider::radius> _changeSphereColliderRadius;
inline constexpr Changer<&platform::SphereCollider::center> _changeSphereColliderCenter;
inline constexpr Changer<&platform::CapsuleCollider::radius> _changeCapsuleColliderRadius;
inline constexpr Changer<&platform::CapsuleCollider::height> _changeCapsuleColliderHeight;
inline constexpr Changer<&platform::CapsuleCollider::center> _changeCapsuleColliderCenter;
inline constexpr Changer<&platform::WheelCollider::brakeTorque> _changeWheelColliderBrakeTorque;
inline constexpr Changer<&platform::WheelCollider::forceAppPointDistance>
    _changeWheelColliderForceAppPointDistance;
inline constexpr Changer<&platform::WheelCollider::mass> _changeWheelColliderMass;
inline constexpr Changer<&platform::WheelCollider::motorTorque> _changeWheelColliderMotorTorque;
inline constexpr Changer<&platform::WheelCollider::radius> _changeWheelColliderRadius;
inline constexpr Changer<&platform::WheelCollider::steerAngle> _changeWheelColliderSteerAngle;
inline constexpr Changer<&platform::WheelCollider::suspensionDistance>
    _changeWheelColliderSuspensionDistance;
inline constexpr Changer<&platform::WheelCollider::wheelDampingRate>
    _changeWheelColliderWheelDampingRate;
inline constexpr Changer<&platform::WheelCollider::center> _changeWheelColliderCenter;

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

inline constexpr Changer<&platform::Rigidbody::angularDrag> _changeRigidbodyAngularDrag;
inline constexpr Changer<&platform::Rigidbody::drag> _changeRigidbodyDrag;
inline constexpr Changer<&platform::Rigidbody::mass> _changeRigidbodyMass;
inline constexpr Changer<&platform::Rigidbody::maxAngularVelocity>
    _changeRigidbodyMaxAngularVelocity;
inline constexpr Changer<&platform::Rigidbody::maxDepenetrationVelocity>
    _changeRigidbodyMaxDepenetrationVelocity;
inline constexpr Changer<&platform::Rigidbody::sleepThreshold> _changeRigidbodySleepThreshold;
inline constexpr Changer<&platform::Rigidbody::solverIterationCount>
    _changeRigidbodySolverIterationCount;
inline constexpr Changer<&platform::Rigidbody::angularVelocity> _changeRigidbodyAngularVelocity;
inline constexpr Changer<&platform::Rigidbody::centerOfMass> _changeRigidbodyCenterOfMass;
inline constexpr Changer<&platform::Rigidbody::inertiaTensor> _changeRigidbodyInertiaTensor;
inline constexpr Changer<&platform::Rigidbody::position> _changeRigidbodyPosition;
inline constexpr Changer<&platform::Rigidbody::velocity> _changeRigidbodyVelocity;
inline constexpr Changer<&platform::Rigidbody::inertiaTensorRotation>
    _changeRigidbodyInertiaTensorRotation;
inline constexpr Changer<&platform::Rigidbody::rotation> _changeRigidbodyRotation;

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

inline constexpr Changer<&platform::AudioSource::dopplerLevel> _changeAudioSourceDopplerLevel;
inline constexpr Changer<&platform::AudioSource::maxDistance> _changeAudioSourceMaxDistance;
inline constexpr Changer<&platform::AudioSource::minDistance> _changeAudioSourceMinDistance;
inline constexpr Changer<&platform::AudioSource::panStereo> _changeAudioSourcePanStereo;
inline constexpr Changer<&platform::AudioSource::pitch> _changeAudioSourcePitch;
inline constexpr Changer<&platform::AudioSource::reverbZoneMix> _changeAudioSourceReverbZoneMix;
inline constexpr Changer<&platform::AudioSource::spatialBlend> _changeAudioSourceSpatialBlend;
inline constexpr Changer<&platform::AudioSource::spread> _changeAudioSourceSpread;
inline constexpr Changer<&platform::AudioSource::time> _changeAudioSourceTime;
inline constexpr Changer<&platform::AudioSource::volume> _changeAudioSourceVolume;
inline constexpr Changer<&platform::AudioSource::priority> _changeAudioSourcePriority;
inline constexpr Changer<&platform::AudioSource::timeSamples> _changeAudioSourceTimeSamples;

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

inline constexpr Changer<&platform::Light::intensity> _changeLightIntensity;
inline constexpr PropertyChanger<
    TweenPropertyField<TweenProperty<&platform::Light::color>, &platform::Color::a>>
    _changeColorAlpha;
inline constexpr Changer<&platform::Light::color> _changeColor;
inline constexpr Changer<&platform::Light::shadowStrength> _changeShadowStrength;

inline constexpr Changes<_changeLightIntensity> twnIntensity;
/// Keeps red, green and blue.
inline constexpr Changes<_changeColorAlpha> twnColorAlpha;
inline constexpr Changes<_changeColor> twnColor;
inline constexpr Changes<_changeShadowStrength> twnShadowStrength;

}  // namespace STweenLightExtension

namespace STweenCameraExtension {

inline constexpr Changer<&platform::Camera::fieldOfView> _changeFieldOfView;

inline constexpr Changes<_changeFieldOfView> twnFieldOfView;

}  // namespace STweenCameraExtension

namespace STweenTextMeshExtension {

inline constexpr Changer<&platform::TextMesh::characterSize> _changeCharacterSize;
inline constexpr Changer<&platform::TextMesh::lineSpacing> _changeLineSpacing;
inline constexpr Changer<&platform::TextMesh::offsetZ> _changeOffsetZ;
inline constexpr Changer<&platform::TextMesh::tabSize> _changeTabSize;
inline constexpr Changer<&platform::TextMesh::fontSize> _changeFontSize;
inline constexpr Changer<&platform::TextMesh::color> _changeColor;

inline constexpr Changes<_changeCharacterSize> twnCharacterSize;
inline constexpr Changes<_changeLineSpacing> twnLineSpacing;
inline constexpr Changes<_changeOffsetZ> twnOffsetZ;
inline constexpr Changes<_changeTabSize> twnTabSize;
inline constexpr Changes<_changeFontSize> twnFontSize;
inline constexpr Changes<_changeColor> twnColor;

}  // namespace STweenTextMeshExtension

namespace STweenMaterialExtension {

/// A shader property of a material, given with its id.
using FloatProperty = Tuple<platform::Ref<platform::Material>, platform::ShaderPropertyId>;

/// Sets the float property of the material.
void _changeFloatProp(const FloatProperty& property, float value);

/// A float property of the shader. There is no form without `from`.
STweenState& twnFloat(const platform::Ref<platform::Material>& obj, std::string_view name,
                      float from, float to, float duration);

}  // namespace STweenMaterialExtension
}  // namespace ZAvedureve
