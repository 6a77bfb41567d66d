/*
 * Checks the shortcut families for transforms, components, scene objects and rectangles, together
 * with the STween functions they forward to. CheckOn binds a target to the common property check,
 * and two templates run the same list of shortcuts for whichever family they are given. Whatever
 * the target, results are read from one RectTransform. Further tests cover colours, the path a
 * rotation takes, scales and orbits, sizes under stretched anchors, and the errors for targets
 * that are refused.
 */
#include "framework/tween_shortcuts/forwarding_shortcuts.h"
#include "platform/ui/image.h"
#include "property_check.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace tests {

using platform::Color;
using platform::Image;
using platform::NullReferenceError;
using platform::Quaternion;
using platform::RectTransform;
using platform::Ref;
using platform::SceneObject;
using platform::ShortTypeName;
using platform::TransformKind;
using platform::Vector2;
using platform::Vector3;

namespace {

using namespace ZAvedureve;
using STween::STweenException;

// Serves as lengths, scales and angles alike. The values stay under 90, so that an angle read back
// from a rotation comes out as the same number.
constexpr std::pair kNumbers{15.0f, 35.0f};
constexpr std::pair kSizes{Vector2{10, 20}, Vector2{60, 50}};
constexpr std::pair kVectors{Vector3{10, 20, 30}, Vector3{60, 50, 40}};
// Built from kVectors, so that rotation and angle shortcuts are checked with the same two poses.
const std::pair kRotations{Quaternion::FromEuler(kVectors.first),
                           Quaternion::FromEuler(kVectors.second)};

/// A rectangle under a parent that is moved and turned, so that local and world values differ.
class TransformShortcutTest : public EngineTest {
 protected:
  // Without this offset and turn, a shortcut that wrote localPosition in place of position would
  // still pass.
  TransformShortcutTest() {
    rect->Parent()->SetPositionAndRotation({1, 2, 3}, Quaternion::FromEuler({0, 5, 0}));
  }

  // Returns a check that gives the target to the shortcut but reads the property from rect.
  // Component and object targets must therefore belong to the same scene object as rect.
  auto CheckOn(auto target) {
    return [this, target](const auto& shortcut, const PropertyName& name, auto values) {
      CheckShortcut(shortcut, target, rect, name, values.first, values.second);
    };
  }

  // Declared before rect and image because their initializers use it. The parent has a plain
  // transform, which the test of refused targets depends on.
  const Ref<SceneObject> object = NewObject("Target", NewObject("Parent"), TransformKind::Rect);
  const Ref<RectTransform> rect = object->GetTransform()->AsRect();
  // Serves as the target for the component family and as the graphic that the colour shortcuts
  // tint.
  const Ref<Image> image = object->AddComponent<Image>();
};

// Kept apart from CheckAllShortcuts because STweenRectTransformExtension is run through this part
// alone.
template <class Family>
void CheckRectShortcuts(const auto& check) {
  check(Family::twnSize, {"sizeDelta", ""}, kSizes);
  check(Family::twnSizeX, {"sizeDelta.x", ""}, kNumbers);
  check(Family::twnSizeY, {"sizeDelta.y", ""}, kNumbers);
  // Two other members describe the same position and may move with it. Followers are allowed to
  // change but do not have to, so the same list serves the single axes.
  check(Family::twnAnchored, {"anchoredPosition3D", "localPosition anchoredPosition"}, kVectors);
  check(Family::twnAnchoredX, {"anchoredPosition3D.x", "localPosition anchoredPosition"}, kNumbers);
  check(Family::twnAnchoredY, {"anchoredPosition3D.y", "localPosition anchoredPosition"}, kNumbers);
  check(Family::twnAnchoredZ, {"anchoredPosition3D.z", "localPosition anchoredPosition"}, kNumbers);
}

/// Each of these forwards to one shortcut of STween, which is thereby checked as well.
template <class Family>
void CheckAllShortcuts(const auto& check) {
  CheckRectShortcuts<Family>(check);
  // The world position is worked out from the local one, so a tween of it shows in the saved
  // localPosition.
  check(Family::twnMove, {"position", "localPosition anchoredPosition"}, kVectors);
  check(Family::twnMoveX, {"position.x", "localPosition anchoredPosition"}, kNumbers);
  check(Family::twnMoveY, {"position.y", "localPosition anchoredPosition"}, kNumbers);
  check(Family::twnMoveZ, {"position.z", "localPosition anchoredPosition"}, kNumbers);
  check(Family::twnMoveLocal, {"localPosition", "anchoredPosition"}, kVectors);
  check(Family::twnMoveLocalX, {"localPosition.x", "anchoredPosition"}, kNumbers);
  check(Family::twnMoveLocalY, {"localPosition.y", "anchoredPosition"}, kNumbers);
  check(Family::twnMoveLocalZ, {"localPosition.z", "anchoredPosition"}, kNumbers);
  check(Family::twnScale, {"localScale", ""}, kVectors);
  check(Family::twnScaleX, {"localScale.x", ""}, kNumbers);
  check(Family::twnScaleY, {"localScale.y", ""}, kNumbers);
  check(Family::twnScaleZ, {"localScale.z", ""}, kNumbers);
  // Angles are a view of the saved rotation, which is why localRotation follows them.
  check(Family::twnRotate, {"eulerAngles", "localRotation"}, kVectors);
  check(Family::twnRotateX, {"eulerAngles.x", "localRotation"}, kNumbers);
  check(Family::twnRotateY, {"eulerAngles.y", "localRotation"}, kNumbers);
  check(Family::twnRotateZ, {"eulerAngles.z", "localRotation"}, kNumbers);
  check(Family::twnRotateLocal, {"localEulerAngles", "localRotation"}, kVectors);
  check(Family::twnRotateLocalX, {"localEulerAngles.x", "localRotation"}, kNumbers);
  check(Family::twnRotateLocalY, {"localEulerAngles.y", "localRotation"}, kNumbers);
  check(Family::twnRotateLocalZ, {"localEulerAngles.z", "localRotation"}, kNumbers);
  // The type of the values picks the overload: two rotations here, two sets of angles above.
  check(Family::twnRotate, {"rotation", "localRotation"}, kRotations);
  check(Family::twnRotateQ, {"rotation", "localRotation"}, kRotations);
  // Angles given to a Q form are still checked as angles at both ends. The way between them
  // differs, which a later test covers.
  check(Family::twnRotateQ, {"eulerAngles", "localRotation"}, kVectors);
  // The path is itself the saved member, so there is no follower to name.
  check(Family::twnRotateLocal, {"localRotation"}, kRotations);
  check(Family::twnRotateLocalQ, {"localRotation"}, kRotations);
  check(Family::twnRotateLocalQ, {"localEulerAngles", "localRotation"}, kVectors);
}

// The three targets lie on one object, so a family that reached another transform would leave rect
// unmoved and fail.
TEST_F(TransformShortcutTest, EachMovesItsOwnPropertyAndNoOther) {
  CheckAllShortcuts<STweenTransformExtension>(CheckOn(rect));
  CheckAllShortcuts<STweenComponentExtension>(CheckOn(image));
  CheckAllShortcuts<STweenSceneObjectExtension>(CheckOn(object));
  CheckRectShortcuts<STweenRectTransformExtension>(CheckOn(rect));
  // Calls STween without a family, once with a component and once with an object.
  CheckOn(image)(STween::moveLocalX, {"localPosition.x", "anchoredPosition"}, kNumbers);
  CheckOn(object)(STween::sizeY, {"sizeDelta.y"}, kNumbers);
}

TEST_F(TransformShortcutTest, TheFamiliesFadeAndTintTheirObject) {
  // The first argument is a tag: its type selects the family and its value is not used.
  const auto check = [&]<class Family>(Family, const auto& target) {
    SCOPED_TRACE(ShortTypeName(typeid(Family)));
    // A duration of 0 applies the value within the call, so no update is needed before reading it.
    Family::twnColor(target, {1, 0, 0, 1}, 0);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 1}));
    Family::twnAlpha(target, 0.5f, 0);
    EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0.5f}));
    // For the rectangle family, the forms with two given values are left out.
    if constexpr (!std::same_as<Family, STweenRectTransformExtension>) {
      // Halfway from black to blue is 0.5 in the blue channel, with alpha at 1 throughout.
      Family::twnColor(target, Color::Black(), {0, 0, 1, 1}, 1).Update(0.5f);
      EXPECT_EQ(image->GetColor(), (Color{0, 0, 0.5f, 1}));
      // The result is a pointer because there may be nothing to fade, as the last line of this
      // test shows. A quarter of the way from 0 to 1 gives 0.25, and the colour keeps its 0.5
      // blue.
      Family::twnAlpha(target, 0, 1, 1)->Update(0.25f);
      EXPECT_EQ(image->GetColor(), (Color{0, 0, 0.5f, 0.25f}));
    }
  };
  check(STweenTransformExtension(), rect);
  check(STweenComponentExtension(), image);
  check(STweenSceneObjectExtension(), object);
  check(STweenRectTransformExtension(), rect);
  EXPECT_EQ(STweenTransformExtension::twnAlpha(rect->Parent(), 0, 1), nullptr);
}

TEST_F(TransformShortcutTest, AnglesTakeTheWayOfTheirNumbersAndRotationsTheShortOne) {
  // The numbers run upwards from 10 to 350, and their middle is 180.
  STween::rotateLocal(object, {0, 0, 10}, {0, 0, 350}, 1).Update(0.5f);
  EXPECT_TRUE(Near(rect->LocalEulerAngles(), {0, 0, 180}));
  // As rotations, 30 and 350 are 40 degrees apart by way of 0, and the middle of that arc is 10.
  STween::rotateLocalQ(object, {0, 0, 30}, {0, 0, 350}, 1).Update(0.5f);
  EXPECT_TRUE(Near(rect->LocalEulerAngles(), {0, 0, 10}));
}

TEST_F(TransformShortcutTest, ConvertsNumbersToScalesAndOrbits) {
  // A single number stands for the three axes, so halfway from 0 to 4 is 2 on each.
  STween::scale(rect, 0, 4, 1).Update(0.5f);
  EXPECT_EQ(rect->LocalScale(), (Vector3{2, 2, 2}));
  STween::scale(image.Get(), {1, 2, 3}, 0);
  EXPECT_EQ(rect->LocalScale(), (Vector3{1, 2, 3}));

  // The rectangle starts at its parent's place, {1, 2, 3}, which is {0, 2, 1} from the point. A
  // quarter turn about the up axis makes that {1, 2, 0}, hence {2, 2, 2}.
  STween::rotateAround(object, {1, 0, 2}, Vector3::Up(), 90, 0);
  EXPECT_TRUE(Near(rect->Position(), {2, 2, 2}));
  // The empty point is the parent's origin, {1, 2, 3}. Half a turn about it takes {2, 2, 2} to the
  // opposite side, {0, 2, 4}. This builds on the position left by the step before.
  STween::rotateAroundLocal(rect, {{}, Vector3::Up(), 180}, 0);
  EXPECT_TRUE(Near(rect->Position(), {0, 2, 4}));
}

TEST_F(TransformShortcutTest, ASizeIsTheRectanglesOwnWhateverItsAnchors) {
  const Ref<RectTransform> child =
      NewObject("Child", object, TransformKind::Rect)->GetTransform()->AsRect();
  // Pulls the anchors apart, so that sizeDelta is no longer the size but a difference from the
  // anchored area. The test therefore reads the rectangle itself.
  child->SetAnchorMin({0, 0});
  STween::size(child, {30, 40}, 0);
  // The width goes from the 30 just set towards 50 and is 40 halfway, while the height keeps its
  // 40.
  STween::sizeX(child, 50, 1).Update(0.5f);
  EXPECT_EQ(child->GetRect().Size(), (Vector2{40, 40}));
}

TEST_F(TransformShortcutTest, SaysWhyATargetIsRefused) {
  // Returns the part of the message that varies. If no exception comes, the tween's own text is
  // returned, and the comparison fails and shows it.
  const auto reason = [](const auto& shortcut, const auto& target, auto to) -> std::string {
    try {
      return shortcut(target, to, 1).ToString();
    } catch (const STweenException& error) {
      // The size of the literal counts its closing null character, which here makes up for the
      // blank after "is".
      return std::string(error.what()).substr(std::size("Tween Component Target is"));
    }
  };
  // The parent is alive but is no RectTransform, so it is reported as null and not as destroyed.
  EXPECT_EQ(reason(STween::anchoredX, rect->Parent(), 1), "null. : RectTransform");
  DestroyImmediate(object);
  // The wording depends on how the transform is reached. moveX names a given rect as destroyed,
  // whereas by way of the image, or through scale, the transform comes out as null.
  EXPECT_EQ(reason(STween::moveX, image, 1), "null. : Transform");
  EXPECT_EQ(reason(STween::moveX, rect, 1), "destroyed. : Transform");
  EXPECT_EQ(reason(STween::scale, rect, 1), "null. : Transform");

  EXPECT_THROW(STweenTransformExtension::twnMove(nullptr, {}, 1), STweenException);
  // Vector3 is written out because empty braces would fit the rotation overload as well. The two
  // exception types tell a refusal by the target check from a null pointer used before it.
  EXPECT_THROW(STweenTransformExtension::twnRotate(nullptr, Vector3(), 1), NullReferenceError);
  EXPECT_THROW(STweenComponentExtension::twnMove(nullptr, {}, 1), NullReferenceError);
}

}  // namespace
}  // namespace tests
