/*
 * Steps tween actions and checks the values that reach setters, transforms and meshes, along with
 * what Play refuses and how pools hand out actions. Many checks call Update with a ratio directly
 * and need no clock; those about passes, guards and completion run frames instead. Heard collects
 * what a value tween's setter receives, and MessageOf turns a thrown error into text. SetAndTell
 * lets a setter run the caller's code in the middle of a step.
 */
#include <cstddef>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "framework/tween/color_actions.h"
#include "framework/tween/transform_actions.h"
#include "tests/support/near.h"
#include "tween_fixture.h"

namespace tests {

using namespace ZAvedureve;
using namespace ZAvedureve::TweenAction;
using platform::Bounds;
using platform::Color;
using platform::Color32;
using platform::Error;
using platform::InvalidCastError;
using platform::MakeAsset;
using platform::Mesh;
using platform::OutOfRangeError;
using platform::Quaternion;
using platform::Rect;
using platform::RectOffset;
using platform::RectTransform;
using platform::Ref;
using platform::ToColor32;
using platform::Transform;
using platform::TransformKind;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A pass steps an action with no guard only while the Update that its class runs is one that moves
// a transform and nothing more.
static_assert(kActionClass<ActionMoveLocal>.stepsAlone && kActionClass<ActionMoveX>.stepsAlone);
static_assert(kActionClass<ActionScaleY>.stepsAlone &&
              kActionClass<ActionRotateLocalQuat>.stepsAlone);
static_assert(!kActionClass<ActionRotate>.stepsAlone, "its own Update logs");
static_assert(!kActionClass<ActionRotateAround>.stepsAlone &&
              !kActionClass<ActionAnchored>.stepsAlone);
static_assert(!kActionClass<ActionSize>.stepsAlone && !kActionClass<ActionFloat>.stepsAlone);

using TweenActionTest = TweenFixture;

// Steps a tween straight to each ratio and returns what its setter received. Update takes a place
// in the tween, not time passed: from 1 to 3, the ratios 0.5 and 2 give 2 and 5. An int tween
// leaves out repeated values, so fewer may come back.
template <class T>
std::vector<T> Heard(T from, T to, std::initializer_list<float> ratios) {
  std::vector<T> heard;
  STweenState& tween =
      STween::Play<ValueActionFor<T>>(from, to, 1, [&](T value) { heard.push_back(value); });
  for (const float ratio : ratios) tween.Update(ratio);
  // The setter holds a reference to the local vector, so the tween must end before this function
  // returns.
  tween.Stop();
  return heard;
}

// Only platform errors become text; another exception passes through. The plain answer at the end
// makes a call that throws nothing fail the comparison.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return ErrorText(error);
  }
  return "no error";
}

TEST_F(TweenActionTest, RefusesAMissingTargetAndATimerWithoutTime) {
  const Ref<Transform> destroyed = NewObject("Gone")->GetTransform();
  DestroyImmediate(destroyed->GetSceneObject());
  using OnObject = ActionFloatObject<Ref<Transform>>;

  EXPECT_EQ(MessageOf([] { STween::Play<ActionMove>(nullptr, {}, 1); }),
            "STweenException: Tween Component Target is null. : Transform");
  EXPECT_EQ(MessageOf([&] { STween::Play<ActionMove>(destroyed, {}, {}, 1); }),
            "STweenException: Tween Component Target is destroyed. : Transform");
  EXPECT_THROW(STween::Play<ActionFloat>(0, 1, 1, nullptr), STween::STweenException);
  EXPECT_THROW(STween::Play<OnObject>(nullptr, 0, 1, 1, nullptr), STween::STweenException);
  EXPECT_THROW(STween::Play<OnObject>(destroyed, 0, 1, 1, [](auto&, float) {}),
               STween::STweenException);
  EXPECT_THROW(STween::Play<ActionAlphaVertexMesh>(MakeAsset<Mesh>(), 1, 1), OutOfRangeError);
  EXPECT_EQ(MessageOf([] { STween::PlayBase<ActionDelayCall>(0); }),
            "NullReferenceError: Delay 계열의 Action에는 duration이 0일 수 없습니다.");
  EXPECT_EQ(STween::PlayCount(), 0);

  // Zero is refused for a delay, but a negative one is accepted and completes in the first frame.
  STween::PlayBase<ActionDelayCall>(-1).SetOnComplete(Note("done"));
  EXPECT_EQ(NotesOfFrame(), "done");
}

TEST_F(TweenActionTest, WithoutAScaledDurationTheEndValueIsWrittenAtOnce) {
  // A zero duration writes the end value 1 and returns the shared dummy, which drops the handler:
  // even Stop(true) on it below notes nothing. The scale of 0 turns the 5 s of the next tween into
  // the same case.
  EXPECT_EQ(&Recorded(0).SetOnComplete(Note("never")), &STween::DUMMY());
  STween::INIT_DURATION_SCALE() = 0;
  Recorded(5).Play();
  STween::DUMMY().Stop(true);
  EXPECT_THAT(values, ElementsAre(1, 1));
  EXPECT_EQ(STween::PlayCount(), 0);
  EXPECT_EQ(notes, "");

  STween::INIT_DURATION_SCALE() = 3;
  EXPECT_EQ(Recorded(2)._duration, 6);
}

TEST_F(TweenActionTest, PoolsGrowInSilenceAndHandOutEachActionOnce) {
  STween::InitializeActions();
  STween::InitializeAction<ActionFloat>(3);
  std::set<BaseTweenAction*> actions;
  // The set drops repeated pointers, so 30 entries mean that no running tween shares its action,
  // though the pool was asked for 3.
  for (int count = 0; count < 30; ++count) actions.insert(Recorded(1)._action);
  EXPECT_EQ(actions.size(), 30u);
  EXPECT_THAT(log.Take(), IsEmpty());

  auto& action = STween::NewAction<ActionFloatObject<std::string>>();
  action.SetArgument(std::string("text"));
  EXPECT_EQ(action.argument, "text");
  EXPECT_THROW(action.SetArgument(5), InvalidCastError);
  EXPECT_THROW(STween::ReleaseAction(&action, kActionClass<ActionInt>), InvalidCastError);
  STween::ReleaseAction(&action);
  // The action given back last is handed out first, with its argument cleared.
  EXPECT_EQ(&STween::NewAction<ActionFloatObject<std::string>>(), &action);
  EXPECT_EQ(action.argument, "");
}

TEST_F(TweenActionTest, APoolHandsOutEachBatchSideBySideFromTheBottomUp) {
  // So that a pass over tweens started one after another reads them in memory's order.
  const auto gapsBetween = [](int count, const auto& take) {
    // Distances in bytes from each object taken to the next; count objects give count - 1 gaps.
    // Where they equal the object's size, addresses rise with nothing in between.
    std::vector<std::ptrdiff_t> gaps;
    const auto* last = reinterpret_cast<const std::byte*>(&take());
    for (int taken = 1; taken < count; ++taken) {
      const auto* next = reinterpret_cast<const std::byte*>(&take());
      gaps.push_back(next - std::exchange(last, next));
    }
    return gaps;
  };
  const auto newAction = []() -> auto& { return STween::NewAction<ActionVector3>(); };
  const std::ptrdiff_t actionSize = sizeof(ActionVector3);
  STween::InitializeAction<ActionVector3>(25);
  EXPECT_THAT(gapsBetween(25, newAction), Each(actionSize));
  // The batch that a Take makes when it finds the pool empty.
  EXPECT_THAT(gapsBetween(10, newAction), Each(actionSize));

  const auto newTween = [this]() -> auto& { return Recorded(1); };
  const std::ptrdiff_t stateSize = sizeof(STweenState);
  EXPECT_THAT(gapsBetween(10, newTween), Each(stateSize));
}

TEST_F(TweenActionTest, AnIntIsHeardAtFirstAndWheneverItChanges) {
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  // Values are cut toward zero: 0.9 becomes 0, which was already heard, 1.8 becomes 1, and -1.5
  // below becomes -1.
  EXPECT_THAT(Heard(0, 3, {0, 0.3f, 0.6f, 1}), ElementsAre(0, 1, 3));
  EXPECT_THAT(Heard(3, 3, {0, 1}), ElementsAre(3));
  EXPECT_THAT(Heard(0, -3, {0.5f}), ElementsAre(-1));
  EXPECT_THAT(Heard(5, 4, {1}), ElementsAre(4));
  // The difference between these ends does not fit in an int. Halfway is -0.5, cut to 0, and ratio
  // 2 stops at kMax instead of wrapping round.
  EXPECT_THAT(Heard(kMin + 1, kMax - 1, {0, 0.5f, 1, 2}), ElementsAre(kMin + 1, 0, kMax - 1, kMax));
}

TEST_F(TweenActionTest, OnlyNumbersAndVectorsOvershoot) {
  const auto expect = []<class T>(T from, T to, T halfway, T beyond) {
    EXPECT_THAT(Heard(from, to, {0.5f, 2}), ElementsAre(halfway, beyond));
  };
  expect(1.0f, 3.0f, 2.0f, 5.0f);
  expect(Vector2{}, {2, 4}, {1, 2}, {4, 8});
  expect(Vector3{}, {2, 4, 6}, {1, 2, 3}, {4, 8, 12});
  expect(Vector4{}, {2, 4, 6, 8}, {1, 2, 3, 4}, {4, 8, 12, 16});
  expect(Color::Clear(), Color::White(), {.5, .5, .5, .5}, Color::White());
  expect(Rect{0, 10, 100, 50}, {2, 20, 50, 70}, {1, 15, 75, 60}, {2, 20, 50, 70});
  expect(RectOffset{}, {3, -3, 5, 8}, {1, -1, 2, 4}, {3, -3, 5, 8});
  const Bounds box = Bounds::FromSize({2, 0, 0}, {4, 4, 4});
  expect(Bounds{}, box, Bounds::FromSize({1, 0, 0}, {2, 2, 2}), box);

  const auto turn = [](float angle) { return Quaternion::FromEuler({0, angle, 0}); };
  const std::vector<Quaternion> turns = Heard(turn(0), turn(90), {0.5f, 2});
  EXPECT_TRUE(Near(turns.at(0), turn(45), 0.1f));
  EXPECT_TRUE(Near(turns.at(1), turn(90), 0.1f));

  const Ref<RectTransform> rect =
      NewObject("Rect", nullptr, TransformKind::Rect)->GetTransform()->AsRect();
  // The whole size stops at its end, {200, 40}, while the height alone runs past its own: 40 + 2 *
  // (50 - 40) = 60.
  STween::Play<ActionSize>(rect, {200, 40}, 1).Update(2);
  STween::Play<ActionSizeY>(rect, 50, 1).Update(2);
  EXPECT_EQ(rect->GetRect().Size(), (Vector2{200, 60}));
}

TEST_F(TweenActionTest, AMeshGetsOneColourOnEachVertexThatItHadAtTheStart) {
  const Ref<Mesh> mesh = MakeAsset<Mesh>();
  mesh->positions.resize(2);
  mesh->colors.assign(2, ToColor32(Color::White()));
  STweenState& tween = STween::Play<ActionAlphaVertexMesh>(mesh, 0, 1);
  mesh->positions.resize(3);
  tween.Update(0.5f);

  const Color32 half = ToColor32({1, 1, 1, 0.5f});
  EXPECT_THAT(mesh->colors, ElementsAre(half, half));
  EXPECT_EQ(dynamic_cast<ActionAlphaVertexMesh&>(*tween._action).colors, mesh->colors);
}

/// A setter of the caller's, which may run anything.
int settings = 0;
std::function<void()> afterSetting = [] {};
// The hook is emptied before it is called, so it runs once even if it leads back here. It is a
// global because the setter is a template argument and can carry no state.
void SetAndTell(Transform& transform, platform::Vector3 position) {
  ++settings;
  transform.SetLocalPosition(position);
  std::exchange(afterSetting, [] {})();
}
struct ActionMoveAndTell final
    : PropertyAction<TweenProperty<&Transform::LocalPosition, &SetAndTell>> {};

// Only a transform's own setters leave a step unguarded.
TEST_F(TweenActionTest, AMoveThroughASetterOfTheCallersIsGuarded) {
  const Ref<Transform> cube = NewObject("Cube")->GetTransform();
  STweenState& tween = STween::Play<ActionMoveAndTell>(cube, {}, {1, 0, 0}, 60);
  RunFrames(2);
  // Runs inside the step: the nested pass must leave this tween out, or settings would reach 2,
  // and the state stopped here must not be handed out again while its step is still on the stack.
  afterSetting = [&] {
    STween::UpdateAll(false);
    tween.Stop();
    EXPECT_NE(&STween::Play<ActionMoveLocal>(cube, {}, {1, 0, 0}, 60), &tween);
  };
  settings = 0;
  RunFrame();
  EXPECT_EQ(settings, 1);
}

TEST_F(TweenActionTest, AnAxisUndoesTheOthersUnlessItRereadsThem) {
  for (const bool rereads : {true, false}) {
    const Ref<Transform> transform = NewObject("Cube")->GetTransform();
    STween::Play<ActionMoveY>(transform, 4, 1);
    // Each move writes the whole position. This one is stepped second and holds y as it was at its
    // start, so it puts 0 over the 4 unless it rereads the position at each step.
    STweenState& alongX = STween::Play<ActionMoveX>(transform, 2, 1);
    if (rereads) alongX.SetActionUpdateVariableAlways(true);
    RunFrames(2, 1);
    EXPECT_EQ(transform->Position(), (Vector3{2, rereads ? 4.0f : 0, 0}));
  }
}

TEST_F(TweenActionTest, AnOrbitTurnsByItsAngleInAnyNumberOfSteps) {
  const auto parent = NewObject("Parent");
  const Ref<Transform> moon = NewObject("Moon", parent)->GetTransform();
  parent->GetTransform()->SetPositionAndRotation({10, 0, 0}, Quaternion::FromEuler({0, 0, 90}));
  moon->SetPosition({10, 0, 1});

  STweenState& world = STween::Play<ActionRotateAround>(moon, {{10, 0, 0}, Vector3::Up(), 90}, 1);
  // The ratio goes past the end and back, and the turn still comes to 90 degrees, which takes the
  // offset (0, 0, 1) to (1, 0, 0).
  world.Update(0.1f).Update(1.3f).Update(1);
  EXPECT_TRUE(Near(moon->Position(), {11, 0, 0}));

  // The parent's right is the world's up, and the point is only shifted.
  STween::Play<ActionRotateAroundLocal>(moon, {{2, 0, 0}, Vector3::Right(), 90}, 0);
  // The centre is (10, 0, 0) + (2, 0, 0) = (12, 0, 0), without the parent's rotation; the moon's
  // offset (-1, 0, 0) turns to (0, 0, 1).
  EXPECT_TRUE(Near(moon->Position(), {12, 0, 1}));

  STween::Play<ActionRotateAroundLocal>(moon, {}, 1);
  EXPECT_THAT(STween::Find<ActionRotateAround>(), ElementsAre(&world));
}

}  // namespace
}  // namespace tests
