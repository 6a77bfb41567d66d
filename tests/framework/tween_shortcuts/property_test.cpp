/*
 * Runs the single-property tween shortcuts of engine and UI components through one common check. A
 * test adds the component it needs to a fresh object and then hands over a shortcut with the
 * registry path of its property. Check works out the component and value types from the shortcut's
 * own type, picks two sample values and calls CheckShortcut, so the component has to be on the
 * object first. Static assertions settle which duration types are accepted, and the last two tests
 * cover a material property set by name and targets that are null or destroyed.
 */
#include "framework/tween_shortcuts/engine_shortcuts.h"
#include "framework/tween_shortcuts/ui_shortcuts.h"
#include "platform/ui/button.h"
#include "property_check.h"
#include "tests/support/engine_test.h"

namespace tests {

using platform::AudioSource;
using platform::BoxCollider;
using platform::Button;
using platform::Camera;
using platform::CapsuleCollider;
using platform::Color;
using platform::Dropdown;
using platform::Duration;
using platform::InputField;
using platform::Light;
using platform::MakeAsset;
using platform::Material;
using platform::NullReferenceError;
using platform::Quaternion;
using platform::RawImage;
using platform::Rect;
using platform::RectOffset;
using platform::RectTransform;
using platform::Ref;
using platform::Rigidbody;
using platform::SceneObject;
using platform::Scrollbar;
using platform::ScrollRect;
using platform::Shader;
using platform::Slider;
using platform::SphereCollider;
using platform::Text;
using platform::TextMesh;
using platform::TransformKind;
using platform::Vector2;
using platform::Vector3;
using platform::VerticalLayoutGroup;
using platform::WheelCollider;

namespace {

using namespace ZAvedureve;
using ZAvedureve::shortcut::Changes;

/// Two values of each type that no component's limits refuse.
const std::tuple kSamples{
    std::pair{0.25f, 0.75f},
    std::pair{2, 3},
    std::pair{Vector2{0.1f, 0.2f}, Vector2{0.4f, 0.3f}},
    std::pair{Vector3{1, 2, 3}, Vector3{6, 5, 4}},
    std::pair{Quaternion::FromEuler({0, 20, 0}), Quaternion::FromEuler({30, 0, 10})},
    std::pair{Color{0.1f, 0.2f, 0.3f, 0.4f}, Color{0.8f, 0.7f, 0.6f, 0.5f}},
    std::pair{Rect{1, 2, 3, 4}, Rect{8, 7, 6, 5}},
    std::pair{RectOffset{1, 2, 3, 4}, RectOffset{8, 7, 6, 5}}};

// Derives the component and the sample values from the type of a shortcut, so that a test names no
// more than the shortcut, its path and its followers.
class PropertyShortcutTest : public EngineTest {
 protected:
  template <class Owner>
  Ref<Owner> Add() {
    // Has to run before Check for a shortcut of this kind, because Check looks the component up
    // and does not add it.
    return object->AddComponent<Owner>();
  }

  // T picks the pair from kSamples by type, so a type that is absent there, or listed twice, fails
  // to compile. A float property, for example, is taken from 0.25 to 0.75 and back.
  template <class T, class Owner>
  void CheckAs(const Ref<Owner>& owner, const auto& shortcut, const PropertyName& name) {
    const auto [first, second] = std::get<std::pair<T, T>>(kSamples);
    // The owner is passed twice: as the target given to the shortcut and as the object whose
    // property is read. Here they are the same component.
    CheckShortcut(shortcut, owner, owner, name, first, second);
  }

  /// On the object's component of the kind that the shortcut takes.
  template <const auto& Change>
  void Check(const Changes<Change>& shortcut, std::string path, std::string follows = {}) {
    using Property = typename Changes<Change>::Property;
    // The path and the followers are plain text that the compiler cannot check against the
    // shortcut. Left empty, the followers allow no other saved member to move.
    CheckAs<typename Property::Value>(object->GetComponent<typename Property::Owner>(), shortcut,
                                      {std::move(path), std::move(follows)});
  }

  // A rectangle rather than a plain transform, so that the RectTransform test finds its component
  // here without adding one.
  const Ref<SceneObject> object = NewObject("Target", nullptr, TransformKind::Rect);
};

// Holds when both call forms compile with this duration type, so a negated assertion says that at
// least one of them is refused. The parameter Duration hides platform::Duration inside the
// concept.
template <const auto& Shortcut, class Owner, class Value, class Duration>
concept TakesDuration = requires(Ref<Owner> owner, Value value, Duration duration) {
  // The form that starts from the property's current value.
  Shortcut(owner, value, duration);
  Shortcut(owner, value, value, duration);
};
// An int property counts whole seconds, from which 0.5 would be cut to 0.
static_assert(TakesDuration<STweenTextExtension::twnFontSize, Text, int, int> &&
              !TakesDuration<STweenTextExtension::twnFontSize, Text, int, float>);
// A float property loses nothing with a duration in whole seconds, so both types are accepted.
static_assert(TakesDuration<STweenTextExtension::twnLineSpacing, Text, float, float> &&
              TakesDuration<STweenTextExtension::twnLineSpacing, Text, float, int>);

// Four colliders sit on one object. This works because a lookup goes by component type and there
// is one of each.
TEST_F(PropertyShortcutTest, Colliders) {
  using namespace STweenColliderExtension;
  // These two shortcuts take several kinds of collider and so name no single owner for Check to
  // look up. The collider is passed to CheckAs by hand, with the value type spelled out.
  const auto check = [&](const auto& collider) {
    CheckAs<Vector3>(collider, twnCenter, {"center"});
    // The condition depends on the type of the lambda's parameter, so for a collider without a
    // radius the call is dropped and not compiled.
    if constexpr (requires { collider->radius; }) CheckAs<float>(collider, twnRadius, {"radius"});
  };
  check(Add<BoxCollider>());
  check(Add<SphereCollider>());
  check(Add<CapsuleCollider>());
  check(Add<WheelCollider>());
  // From here on a shortcut has one owner type, which Check finds among the four colliders added
  // above.
  Check(twnSize, "size");
  Check(twnHeight, "height");
  Check(twnBrakeTorque, "brakeTorque");
  Check(twnForceAppPointDistance, "forceAppPointDistance");
  Check(twnMass, "mass");
  Check(twnMotorTorque, "motorTorque");
  Check(twnSteerAngle, "steerAngle");
  Check(twnSuspensionDistance, "suspensionDistance");
  Check(twnWheelDampingRate, "wheelDampingRate");
}

TEST_F(PropertyShortcutTest, Rigidbody) {
  using namespace STweenRigidbodyExtension;
  // No followers are named below, so a tween that also moved another saved member of the body
  // would fail its check.
  Add<Rigidbody>();
  Check(twnAngularDrag, "angularDrag");
  Check(twnDrag, "drag");
  Check(twnMass, "mass");
  Check(twnMaxAngularVelocity, "maxAngularVelocity");
  Check(twnMaxDepenetrationVelocity, "maxDepenetrationVelocity");
  Check(twnSleepThreshold, "sleepThreshold");
  Check(twnSolverIterationCount, "solverIterationCount");
  Check(twnAngularVelocity, "angularVelocity");
  Check(twnCenterOfMass, "centerOfMass");
  Check(twnInertiaTensor, "inertiaTensor");
  Check(twnPosition, "position");
  Check(twnVelocity, "velocity");
  Check(twnInertiaTensorRotation, "inertiaTensorRotation");
  Check(twnRotation, "rotation");
}

// Neither time nor timeSamples names the other as a follower, so a tween of one may not change the
// other as a saved member.
TEST_F(PropertyShortcutTest, AudioSource) {
  using namespace STweenAudioSourceExtension;
  Add<AudioSource>();
  Check(twnDopplerLevel, "dopplerLevel");
  Check(twnMaxDistance, "maxDistance");
  Check(twnMinDistance, "minDistance");
  Check(twnPanStereo, "panStereo");
  Check(twnPitch, "pitch");
  Check(twnReverbZoneMix, "reverbZoneMix");
  Check(twnSpatialBlend, "spatialBlend");
  Check(twnSpread, "spread");
  Check(twnTime, "time");
  Check(twnVolume, "volume");
  Check(twnPriority, "priority");
  Check(twnTimeSamples, "timeSamples");
}

TEST_F(PropertyShortcutTest, Light) {
  using namespace STweenLightExtension;
  Add<Light>();
  Check(twnIntensity, "intensity");
  // The path addresses a part of the colour, while the next check takes the colour as a whole.
  Check(twnColorAlpha, "color.a");
  Check(twnColor, "color");
  Check(twnShadowStrength, "shadowStrength");
}

TEST_F(PropertyShortcutTest, Camera) {
  using namespace STweenCameraExtension;
  Add<Camera>();
  Check(twnFieldOfView, "fieldOfView");
}

TEST_F(PropertyShortcutTest, TextMesh) {
  using namespace STweenTextMeshExtension;
  Add<TextMesh>();
  Check(twnCharacterSize, "characterSize");
  Check(twnLineSpacing, "lineSpacing");
  Check(twnOffsetZ, "offsetZ");
  Check(twnTabSize, "tabSize");
  Check(twnFontSize, "fontSize");
  Check(twnColor, "color");
}

TEST_F(PropertyShortcutTest, Text) {
  using namespace STweenTextExtension;
  Add<Text>();
  Check(twnLineSpacing, "lineSpacing");
  Check(twnFontSize, "fontSize");
  Check(twnResizeTextMaxSize, "resizeTextMaxSize");
  Check(twnResizeTextMinSize, "resizeTextMinSize");
}

TEST_F(PropertyShortcutTest, InputField) {
  using namespace STweenInputFieldExtension;
  Add<InputField>();
  Check(twnCaretColor, "caretColor");
  Check(twnSelectionColor, "selectionColor");
  Check(twnCaretBlinkRate, "caretBlinkRate");
  Check(twnCaretPosition, "caretPosition");
  Check(twnCaretWidth, "caretWidth");
  Check(twnCharacterLimit, "characterLimit");
  Check(twnSelectionAnchorPosition, "selectionAnchorPosition");
  Check(twnSelectionFocusPosition, "selectionFocusPosition");
}

TEST_F(PropertyShortcutTest, Button) {
  using namespace STweenButtonExtension;
  Add<Button>();
  Check(twnNormalColor, "colors.normalColor");
  Check(twnHighlightedColor, "colors.highlightedColor");
  Check(twnPressedColor, "colors.pressedColor");
  Check(twnDisabledColor, "colors.disabledColor");
  Check(twnColorMultiplier, "colors.colorMultiplier");
}

// The order matters, since a check leaves its property at the first sample.
TEST_F(PropertyShortcutTest, Slider) {
  using namespace STweenSliderExtension;
  Add<Slider>();
  Check(twnNormalizedValue, "normalizedValue", "value");
  Check(twnValue, "value");
  // The value rests at 0.25 from its own check and the maximum moves between 0.25 and 0.75, so it
  // does not fall below the value and needs no follower.
  Check(twnMaxValue, "maxValue");
  // The minimum rises to 0.75, above the resting value of 0.25, and so may push the value along.
  Check(twnMinValue, "minValue", "value");
}

TEST_F(PropertyShortcutTest, Scrollbar) {
  using namespace STweenScrollBarExtension;
  Add<Scrollbar>();
  Check(twnSize, "size");
  Check(twnValue, "value");
  // Comes after the check of the value, because a step count may move the value and limit where it
  // can rest.
  Check(twnNumberOfSteps, "numberOfSteps", "value");
}

TEST_F(PropertyShortcutTest, ScrollRect) {
  using namespace STweenScrollRectExtension;
  const Ref<RectTransform> content =
      NewObject("Content", object, TransformKind::Rect)->GetTransform()->AsRect();
  // A normalized position is a share of the distance that can be scrolled, so the content needs a
  // size that leaves such a distance.
  content->SetSizeDelta({500, 500});
  // Must be assigned before the normalized positions are tweened, as they are measured on the
  // content.
  Add<ScrollRect>()->content = content;
  Check(twnDecelerationRate, "decelerationRate");
  Check(twnElasticity, "elasticity");
  Check(twnHorizontalNormalizedPosition, "horizontalNormalizedPosition");
  Check(twnHorizontalScrollbarSpacing, "horizontalScrollbarSpacing");
  Check(twnScrollSensitivity, "scrollSensitivity");
  Check(twnVerticalNormalizedPosition, "verticalNormalizedPosition");
  Check(twnVerticalScrollbarSpacing, "verticalScrollbarSpacing");
  Check(twnNormalizedPosition, "normalizedPosition");
  Check(twnVelocity, "velocity");
}

// One component answers for both shortcuts, whatever owner type they name for the lookup.
TEST_F(PropertyShortcutTest, LayoutGroup) {
  using namespace STweenLayoutExtension;
  Add<VerticalLayoutGroup>();
  Check(twnSpacing, "spacing");
  Check(twnPadding, "padding");
}

TEST_F(PropertyShortcutTest, Dropdown) {
  using namespace STweenDropdownExtension;
  // The value is an index into the options, and the int samples are 2 and 3. Index 3 needs at
  // least four options.
  Add<Dropdown>()->options.resize(4);
  Check(twnValue, "value");
}

TEST_F(PropertyShortcutTest, RawImage) {
  using namespace STweenRawImageExtension;
  Add<RawImage>();
  Check(twnUvRect, "uvRect");
}

// The target was created without a parent, so there is no parent rectangle for the anchors to
// measure against, and their checks name no follower.
TEST_F(PropertyShortcutTest, RectTransform) {
  using namespace STweenRectTransformExtension2;
  Check(twnAnchored2D, "anchoredPosition", "localPosition");
  Check(twnAnchorMax, "anchorMax");
  Check(twnAnchorMin, "anchorMin");
  Check(twnPivot, "pivot");
  Check(twnSizeDelta, "sizeDelta");
  // An offset places one corner of the rectangle. Moving one corner while the other stays changes
  // the size and the position together, hence the three followers.
  Check(twnOffsetMax, "offsetMax", "localPosition anchoredPosition sizeDelta");
  Check(twnOffsetMin, "offsetMin", "localPosition anchoredPosition sizeDelta");
}

TEST_F(PropertyShortcutTest, AShaderPropertyIsTweenedByName) {
  const auto material = MakeAsset<Material>();
  // Half of one second between 2 and 4 gives 3. Update steps the tween directly, so no frame has
  // to run.
  STweenMaterialExtension::twnFloat(material, "glow", 2, 4, 1).Update(0.5f);
  EXPECT_EQ(material->GetFloat(Shader::PropertyId("glow")), 3);
}

// The moment of failure depends on when the light is first read or written, not on when the tween
// is made.
TEST_F(PropertyShortcutTest, ANullTargetFailsWhenItIsFirstTouched) {
  using STweenLightExtension::twnIntensity;
  // With one value given, the start has to be read from the light, which fails inside the call.
  EXPECT_THROW(twnIntensity(nullptr, 1, 1), NullReferenceError);
  // Both values are given, but a duration of 0 writes the end value at once.
  EXPECT_THROW(twnIntensity(nullptr, 0, 1, 0), NullReferenceError);

  bool cancelled = false;
  // Nothing needs the light until the first step, so the call succeeds. The failure then comes in
  // the frame and ends in a cancel instead of an exception for the caller.
  twnIntensity(nullptr, 0, 1, 1).SetOnCancel([&] { cancelled = true; });
  RunFrame();
  EXPECT_TRUE(cancelled);

  // A destroyed light, unlike a null one, is refused when the tween is made, even with both values
  // given, and with a different exception.
  const auto light = Add<Light>();
  DestroyImmediate(light);
  EXPECT_THROW(twnIntensity(light, 1, 1), STween::STweenException);
  EXPECT_THROW(twnIntensity(light, 0, 1, 1), STween::STweenException);
}

}  // namespace
}  // namespace tests
