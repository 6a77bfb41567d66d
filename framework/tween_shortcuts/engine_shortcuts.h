/*
 * Ties members of engine components to tweens through compile-time objects. Each namespace first
 * makes changers from its components' members and then shortcuts from those changers, so a changer
 * has to stand above the shortcut that names it. Where several components have a like member,
 * Overloads joins their shortcuts under one name, and the type of the component passed picks the
 * changer. The shortcuts are objects and not functions, so equal names in two namespaces do not
 * overload each other. A material's float property is the exception: it is found by name at run
 * time, through ordinary functions.
 */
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

// The pointer to member carries both the component's class and the value's type, so neither is
// written out. If the member's type changes, the type of the tweened value changes with it.
inline constexpr shortcut::Changer<&platform::BoxCollider::center> _changeCenter;
inline constexpr shortcut::Changer<&platform::BoxCollider::size> _changeSize;
// Variables in one namespace cannot share a name, so the centres and radii of the other colliders
// carry their class in theirs.
inline constexpr shortcut::Changer<&platform::SphereCollider::radius> _changeSphereColliderRadius;
inline constexpr shortcut::Changer<&platform::SphereCollider::center> _changeSphereColliderCenter;
inline constexpr shortcut::Changer<&platform::CapsuleCollider::radius> _changeCapsuleColliderRadius;
inline constexpr shortcut::Changer<&platform::CapsuleCollider::height> _changeCapsuleColliderHeight;
inline constexpr shortcut::Changer<&platform::CapsuleCollider::center> _changeCapsuleColliderCenter;
inline constexpr shortcut::Changer<&platform::WheelCollider::brakeTorque>
    _changeWheelColliderBrakeTorque;
inline constexpr shortcut::Changer<&platform::WheelCollider::forceAppPointDistance>
    _changeWheelColliderForceAppPointDistance;
inline constexpr shortcut::Changer<&platform::WheelCollider::mass> _changeWheelColliderMass;
inline constexpr shortcut::Changer<&platform::WheelCollider::motorTorque>
    _changeWheelColliderMotorTorque;
inline constexpr shortcut::Changer<&platform::WheelCollider::radius> _changeWheelColliderRadius;
inline constexpr shortcut::Changer<&platform::WheelCollider::steerAngle>
    _changeWheelColliderSteerAngle;
inline constexpr shortcut::Changer<&platform::WheelCollider::suspensionDistance>
    _changeWheelColliderSuspensionDistance;
inline constexpr shortcut::Changer<&platform::WheelCollider::wheelDampingRate>
    _changeWheelColliderWheelDampingRate;
inline constexpr shortcut::Changer<&platform::WheelCollider::center> _changeWheelColliderCenter;

// The four entries rely on each collider declaring a `center` of its own. A pointer to an
// inherited member has the base class in its type, so if two of these members moved to a common
// base, their entries would no longer stand for one collider each.
inline constexpr shortcut::Overloads<
    shortcut::Changes<_changeCenter>, shortcut::Changes<_changeSphereColliderCenter>,
    shortcut::Changes<_changeCapsuleColliderCenter>, shortcut::Changes<_changeWheelColliderCenter>>
    twnCenter;
// For example, a capsule collider is written through _changeCapsuleColliderRadius, and the entries
// for the sphere and the wheel play no part. The box collider has no entry here.
inline constexpr shortcut::Overloads<shortcut::Changes<_changeSphereColliderRadius>,
                                     shortcut::Changes<_changeCapsuleColliderRadius>,
                                     shortcut::Changes<_changeWheelColliderRadius>>
    twnRadius;
// Covers the box collider alone. To add another collider with a size, give it a changer of its own
// and join the two with Overloads, as twnRadius does.
inline constexpr shortcut::Changes<_changeSize> twnSize;
inline constexpr shortcut::Changes<_changeCapsuleColliderHeight> twnHeight;
inline constexpr shortcut::Changes<_changeWheelColliderBrakeTorque> twnBrakeTorque;
inline constexpr shortcut::Changes<_changeWheelColliderForceAppPointDistance>
    twnForceAppPointDistance;
// Rigidbodies have a twnMass too. Where using-directives open both namespaces, the bare name is
// ambiguous whatever the argument is, and has to be qualified.
inline constexpr shortcut::Changes<_changeWheelColliderMass> twnMass;
inline constexpr shortcut::Changes<_changeWheelColliderMotorTorque> twnMotorTorque;
inline constexpr shortcut::Changes<_changeWheelColliderSteerAngle> twnSteerAngle;
inline constexpr shortcut::Changes<_changeWheelColliderSuspensionDistance> twnSuspensionDistance;
inline constexpr shortcut::Changes<_changeWheelColliderWheelDampingRate> twnWheelDampingRate;

}  // namespace STweenColliderExtension

namespace STweenRigidbodyExtension {

// The members from here to the end of the namespace belong to one class, so its shortcuts need no
// Overloads.
inline constexpr shortcut::Changer<&platform::Rigidbody::angularDrag> _changeRigidbodyAngularDrag;
inline constexpr shortcut::Changer<&platform::Rigidbody::drag> _changeRigidbodyDrag;
inline constexpr shortcut::Changer<&platform::Rigidbody::mass> _changeRigidbodyMass;
inline constexpr shortcut::Changer<&platform::Rigidbody::maxAngularVelocity>
    _changeRigidbodyMaxAngularVelocity;
inline constexpr shortcut::Changer<&platform::Rigidbody::maxDepenetrationVelocity>
    _changeRigidbodyMaxDepenetrationVelocity;
inline constexpr shortcut::Changer<&platform::Rigidbody::sleepThreshold>
    _changeRigidbodySleepThreshold;
inline constexpr shortcut::Changer<&platform::Rigidbody::solverIterationCount>
    _changeRigidbodySolverIterationCount;
inline constexpr shortcut::Changer<&platform::Rigidbody::angularVelocity>
    _changeRigidbodyAngularVelocity;
inline constexpr shortcut::Changer<&platform::Rigidbody::centerOfMass> _changeRigidbodyCenterOfMass;
inline constexpr shortcut::Changer<&platform::Rigidbody::inertiaTensor>
    _changeRigidbodyInertiaTensor;
// Position is tweened as a whole value. A shortcut for one axis would need a TweenPropertyField,
// in the way that _changeColorAlpha reaches into a light's colour.
inline constexpr shortcut::Changer<&platform::Rigidbody::position> _changeRigidbodyPosition;
inline constexpr shortcut::Changer<&platform::Rigidbody::velocity> _changeRigidbodyVelocity;
inline constexpr shortcut::Changer<&platform::Rigidbody::inertiaTensorRotation>
    _changeRigidbodyInertiaTensorRotation;
inline constexpr shortcut::Changer<&platform::Rigidbody::rotation> _changeRigidbodyRotation;

inline constexpr shortcut::Changes<_changeRigidbodyAngularDrag> twnAngularDrag;
inline constexpr shortcut::Changes<_changeRigidbodyDrag> twnDrag;
inline constexpr shortcut::Changes<_changeRigidbodyMass> twnMass;
inline constexpr shortcut::Changes<_changeRigidbodyMaxAngularVelocity> twnMaxAngularVelocity;
inline constexpr shortcut::Changes<_changeRigidbodyMaxDepenetrationVelocity>
    twnMaxDepenetrationVelocity;
inline constexpr shortcut::Changes<_changeRigidbodySleepThreshold> twnSleepThreshold;
inline constexpr shortcut::Changes<_changeRigidbodySolverIterationCount> twnSolverIterationCount;
inline constexpr shortcut::Changes<_changeRigidbodyAngularVelocity> twnAngularVelocity;
inline constexpr shortcut::Changes<_changeRigidbodyCenterOfMass> twnCenterOfMass;
inline constexpr shortcut::Changes<_changeRigidbodyInertiaTensor> twnInertiaTensor;
// Writes the body's own position member, not that of its transform.
inline constexpr shortcut::Changes<_changeRigidbodyPosition> twnPosition;
inline constexpr shortcut::Changes<_changeRigidbodyVelocity> twnVelocity;
// Drives inertiaTensorRotation and leaves the body's `rotation` to twnRotation.
inline constexpr shortcut::Changes<_changeRigidbodyInertiaTensorRotation> twnInertiaTensorRotation;
inline constexpr shortcut::Changes<_changeRigidbodyRotation> twnRotation;

}  // namespace STweenRigidbodyExtension

namespace STweenAudioSourceExtension {

inline constexpr shortcut::Changer<&platform::AudioSource::dopplerLevel>
    _changeAudioSourceDopplerLevel;
inline constexpr shortcut::Changer<&platform::AudioSource::maxDistance>
    _changeAudioSourceMaxDistance;
inline constexpr shortcut::Changer<&platform::AudioSource::minDistance>
    _changeAudioSourceMinDistance;
inline constexpr shortcut::Changer<&platform::AudioSource::panStereo> _changeAudioSourcePanStereo;
inline constexpr shortcut::Changer<&platform::AudioSource::pitch> _changeAudioSourcePitch;
inline constexpr shortcut::Changer<&platform::AudioSource::reverbZoneMix>
    _changeAudioSourceReverbZoneMix;
inline constexpr shortcut::Changer<&platform::AudioSource::spatialBlend>
    _changeAudioSourceSpatialBlend;
inline constexpr shortcut::Changer<&platform::AudioSource::spread> _changeAudioSourceSpread;
// `time` and `timeSamples` are separate members with a changer each, so a tween of one does not
// write through the other's changer.
inline constexpr shortcut::Changer<&platform::AudioSource::time> _changeAudioSourceTime;
inline constexpr shortcut::Changer<&platform::AudioSource::volume> _changeAudioSourceVolume;
inline constexpr shortcut::Changer<&platform::AudioSource::priority> _changeAudioSourcePriority;
inline constexpr shortcut::Changer<&platform::AudioSource::timeSamples>
    _changeAudioSourceTimeSamples;

inline constexpr shortcut::Changes<_changeAudioSourceDopplerLevel> twnDopplerLevel;
inline constexpr shortcut::Changes<_changeAudioSourceMaxDistance> twnMaxDistance;
inline constexpr shortcut::Changes<_changeAudioSourceMinDistance> twnMinDistance;
inline constexpr shortcut::Changes<_changeAudioSourcePanStereo> twnPanStereo;
inline constexpr shortcut::Changes<_changeAudioSourcePitch> twnPitch;
inline constexpr shortcut::Changes<_changeAudioSourceReverbZoneMix> twnReverbZoneMix;
inline constexpr shortcut::Changes<_changeAudioSourceSpatialBlend> twnSpatialBlend;
inline constexpr shortcut::Changes<_changeAudioSourceSpread> twnSpread;
inline constexpr shortcut::Changes<_changeAudioSourceTime> twnTime;
// No limit is set here on the values that a tween writes. If they have to stay within a range, the
// end values and the ease must see to it.
inline constexpr shortcut::Changes<_changeAudioSourceVolume> twnVolume;
inline constexpr shortcut::Changes<_changeAudioSourcePriority> twnPriority;
inline constexpr shortcut::Changes<_changeAudioSourceTimeSamples> twnTimeSamples;

}  // namespace STweenAudioSourceExtension

namespace STweenLightExtension {

inline constexpr shortcut::Changer<&platform::Light::intensity> _changeLightIntensity;
// Made from a property type and not from a member pointer, because the alpha lies inside the value
// of another member. Each write reads the light's present colour, replaces that one field and puts
// the whole back: with (1, 0.5, 0, 1) in place, a step to 0.25 writes (1, 0.5, 0, 0.25).
inline constexpr shortcut::PropertyChanger<
    TweenPropertyField<TweenProperty<&platform::Light::color>, &platform::Color::a>>
    _changeColorAlpha;
// Writes the whole colour, alpha included. If it runs beside an alpha tween on the same light, the
// later write decides the alpha, while the alpha step keeps the red, green and blue that it finds.
inline constexpr shortcut::Changer<&platform::Light::color> _changeColor;
inline constexpr shortcut::Changer<&platform::Light::shadowStrength> _changeShadowStrength;

inline constexpr shortcut::Changes<_changeLightIntensity> twnIntensity;
/// Keeps red, green and blue.
inline constexpr shortcut::Changes<_changeColorAlpha> twnColorAlpha;
inline constexpr shortcut::Changes<_changeColor> twnColor;
inline constexpr shortcut::Changes<_changeShadowStrength> twnShadowStrength;

}  // namespace STweenLightExtension

namespace STweenCameraExtension {

// Another camera property would take the same pair: a changer here and, below it, a shortcut made
// from that changer.
inline constexpr shortcut::Changer<&platform::Camera::fieldOfView> _changeFieldOfView;

inline constexpr shortcut::Changes<_changeFieldOfView> twnFieldOfView;

}  // namespace STweenCameraExtension

namespace STweenTextMeshExtension {

inline constexpr shortcut::Changer<&platform::TextMesh::characterSize> _changeCharacterSize;
inline constexpr shortcut::Changer<&platform::TextMesh::lineSpacing> _changeLineSpacing;
inline constexpr shortcut::Changer<&platform::TextMesh::offsetZ> _changeOffsetZ;
inline constexpr shortcut::Changer<&platform::TextMesh::tabSize> _changeTabSize;
inline constexpr shortcut::Changer<&platform::TextMesh::fontSize> _changeFontSize;
// The light's namespace has a _changeColor as well. The two are different objects for different
// classes, and the namespaces alone keep them apart.
inline constexpr shortcut::Changer<&platform::TextMesh::color> _changeColor;

inline constexpr shortcut::Changes<_changeCharacterSize> twnCharacterSize;
inline constexpr shortcut::Changes<_changeLineSpacing> twnLineSpacing;
inline constexpr shortcut::Changes<_changeOffsetZ> twnOffsetZ;
inline constexpr shortcut::Changes<_changeTabSize> twnTabSize;
inline constexpr shortcut::Changes<_changeFontSize> twnFontSize;
// Tweens the text mesh's own colour member, whereas STweenColorExtension::twnColor, given a
// renderer, works on the renderer's own copy of its material.
inline constexpr shortcut::Changes<_changeColor> twnColor;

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
