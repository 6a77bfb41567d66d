/*
 * Checks tweens that hand a changing value to a setter, to a setter with an object, or to a member
 * found by name, and the timers that go with them. One generic check runs the value types through
 * these forms on a Box. Further tests destroy the object that a tween writes to and expect the
 * tween to notice before it calls the setter, log one error and be cancelled. Concepts settle at
 * compile time which targets and durations are accepted.
 */
#include <gmock/gmock.h>

#include "framework/tween_shortcuts/field_shortcuts.h"
#include "framework/tween_shortcuts/value_shortcuts.h"
#include "platform/graphics/light.h"
#include "platform/scene/script_component.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tests {

using platform::Bounds;
using platform::Color;
using platform::Component;
using platform::Destroy;
using platform::DestroyImmediate;
using platform::Duration;
using platform::InvalidCastError;
using platform::InvalidOperationError;
using platform::Light;
using platform::MemberNotFoundError;
using platform::NonPublic;
using platform::NullReferenceError;
using platform::Quaternion;
using platform::Rect;
using platform::RectOffset;
using platform::Ref;
using platform::ShortTypeName;
using platform::TypeBuilder;
using platform::Vector2;
using platform::Vector3;
using platform::Vector4;

namespace {

using namespace ZAvedureve;
using namespace STweenFieldExtension;
using testing::ElementsAre;
using testing::HasSubstr;

using ValueShortcutTest = EngineTest;

// The common target for the value types. Its single member can be written directly by a setter or
// by name through the type registry.
template <class T>
struct Box {
  static void Describe(TypeBuilder<Box>& type) { type.Field("content", &Box::content); }

  T content{};
};

TEST_F(ValueShortcutTest, EveryTypeReachesASetterAnObjectAndAField) {
  // T is deduced from the zero argument, because values in bare braces have no type. This is why
  // the calls below write out the type of the first value only.
  const auto check = []<class T>(const auto& byName, T zero, T other) {
    SCOPED_TRACE(ShortTypeName(typeid(T)));
    const auto box = std::make_shared<Box<T>>();
    // Steps a tween of one second by hand, with 0 for its start and 1 for its end, so no frames
    // are needed.
    const auto expectToRun = [&](STweenState& tween, T from, T to) {
      tween.Update(0);
      EXPECT_EQ(box->content, from);
      tween.Update(1);
      EXPECT_EQ(box->content, to);
    };
    const auto setter = [&](T value) { box->content = value; };
    // Takes a plain pointer to the box, which outlives the tweens because they are run to their
    // end within this check.
    const auto objectSetter = [](Box<T>* target, T value) { target->content = value; };

    // Without a start value the tween leaves from the type's zero, so the zero passed to check has
    // to be that value.
    expectToRun(STween::value(other, 1, setter), zero, other);
    if constexpr (std::same_as<T, int>) {
      // With whole numbers, these forms go by a name of their own.
      expectToRun(STween::valueInt(other, zero, 1, setter), other, zero);
      expectToRun(STween::valueInt(box.get(), other, 1, objectSetter), zero, other);
      expectToRun(STween::valueInt(box.get(), other, zero, 1, objectSetter), other, zero);
    } else {
      expectToRun(STween::value(other, zero, 1, setter), other, zero);
      expectToRun(STween::value(box.get(), other, 1, objectSetter), zero, other);
      expectToRun(STween::value(box.get(), other, zero, 1, objectSetter), other, zero);
    }
    expectToRun(byName(box, "content", zero, other, 1), zero, other);
    // Starts from what the member holds now. The line before left it at the other value, so the
    // order of these two lines matters.
    expectToRun(byName(box, "content", zero, 1), other, zero);
  };
  check(twnFloatField, 0.0f, 2.5f);
  check(twnIntField, 0, 7);
  check(twnVector2Field, Vector2{0, 0}, {1, 2});
  check(twnVector3Field, Vector3{0, 0, 0}, {1, 2, 3});
  check(twnVector4Field, Vector4{0, 0, 0, 0}, {1, 2, 3, 4});
  // The zero of a rotation is the identity, not four zeros.
  check(twnQuaternionField, Quaternion{0, 0, 0, 1}, {0, 1, 0, 0});
  check(twnColorField, Color{0, 0, 0, 0}, {1, 0.5f, 0, 1});
  check(twnBoundsField, Bounds{}, {{1, 2, 3}, {4, 5, 6}});
  check(twnRectField, Rect{0, 0, 0, 0}, {1, 2, 3, 4});
  check(twnRectOffsetField, RectOffset{0, 0, 0, 0}, {1, 2, 3, 4});
}

// The setter stays an int setter, so the outcome depends on the duration type alone. Being a
// parameter, it hides platform::Duration here.
template <class Duration>
concept WholeSecondsFor = requires(Box<int>* box, Duration duration,
                                   TweenAction::ObjectSetter<Box<int>*, int> setter) {
  STween::valueInt(box, 0, 10, duration, setter);
};
// 0.5 would be cut to 0, and the tween would end at once.
static_assert(WholeSecondsFor<int> && !WholeSecondsFor<float> && !WholeSecondsFor<double>);

// Asks for the form with a start value and the form without one together, so a negated assertion
// says that at least one of them is refused.
template <class Object>
concept AnObjectFormTakes = requires(Object obj, TweenAction::ObjectSetter<Object, float> setter) {
  STween::value(obj, 0.0f, 1.0f, 1.0f, setter);
  STween::value(obj, 1.0f, 1.0f, setter);
};
// Names the action directly, because the restriction has to hold without the value functions as
// well.
template <class Object>
concept PlayTakes = requires(Object obj, TweenAction::ObjectSetter<Object, float> setter) {
  STween::Play<TweenAction::ActionFloatObject<Object>>(obj, 0.0f, 1.0f, 1.0f, setter);
};
// A pointer cannot tell that its engine object is gone, and the tween would write to freed memory.
static_assert(AnObjectFormTakes<Box<float>*> && AnObjectFormTakes<std::shared_ptr<Box<float>>>);
// A Ref can tell that its engine object was destroyed. Shared ownership of the pointer is no
// substitute and is refused too.
static_assert(AnObjectFormTakes<Ref<Light>> && !AnObjectFormTakes<Light*> &&
              !AnObjectFormTakes<std::shared_ptr<Light>>);
static_assert(PlayTakes<Ref<Light>> && !PlayTakes<Light*>);

TEST_F(ValueShortcutTest, AnEngineObjectThatIsDestroyedCancelsItsTween) {
  LogCapture log;
  const auto light = NewObject("Light")->AddComponent<Light>();
  const auto setter = [](const Ref<Light>& target, float value) { target->intensity = value; };
  int cancels = 0;
  STween::value(light, 2.0f, 1, setter).SetOnCancel([&] { ++cancels; });
  RunFrame();
  Destroy(light);
  // The second frame shows that the failure is reported once and the tween is not tried again.
  RunFrames(2);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("DestroyedObjectError")));
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(STween::PlayCount(), 0);
  // Once the light is gone, a new tween on it is refused in the call itself.
  EXPECT_THROW(STween::value(light, 2.0f, 1, setter), STween::STweenException);
}

// Has no tie to the engine's component types, so the compile-time refusal of engine pointers
// cannot apply to it.
struct IScore {
  virtual ~IScore() = default;
  virtual void SetScore(float score) = 0;
};

// Reached as an IScore in the tests, although the object behind the pointer is an engine
// component.
struct Scorer : platform::ScriptComponent, IScore {
  void SetScore(float value) override { score = value; }

  float score = 0;
};

TEST_F(ValueShortcutTest, AnEngineObjectReachedThroughAnInterfaceIsLetGoWhenDestroyed) {
  // A plain pointer cannot tell that the component behind it is gone, and its memory goes at the
  // end of the frame.
  LogCapture log;
  const auto scorer = NewObject("Scorer")->AddComponent<Scorer>();
  // A plain pointer to the interface, which does not keep the component alive.
  IScore* const score = scorer.Get();
  int steps = 0, cancels = 0;
  const auto setter = [&steps](IScore* target, float value) {
    ++steps;
    target->SetScore(value);
  };
  // Ten seconds leave the tween running when the component is destroyed.
  STween::value(score, 0.0f, 1.0f, 10, setter).SetOnCancel([&] { ++cancels; });
  RunFrames(2);
  EXPECT_EQ(steps, 2);
  EXPECT_GT(scorer->score, 0);

  DestroyImmediate(scorer);
  // Comes before the next frame, while the memory behind the pointer is still there. The message
  // names the interface, the type the caller used.
  EXPECT_THAT([&] { STween::value(score, 1.0f, 10, setter); },
              testing::ThrowsMessage<STween::STweenException>(
                  "Tween Component Target is destroyed. : IScore"));
  RunFrames(3);
  // Still 2, so the setter was not called with the pointer after the component was destroyed.
  EXPECT_EQ(steps, 2);
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("DestroyedObjectError")));
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(STween::PlayCount(), 0);
}

TEST_F(ValueShortcutTest, ATweenWatchesTheArgumentThatItsActionHoldsNow) {
  LogCapture log;
  const auto first = NewObject("First")->AddComponent<Scorer>();
  const auto second = NewObject("Second")->AddComponent<Scorer>();
  const auto setter = [](IScore* target, float value) { target->SetScore(value); };
  // The cast makes the interface the object type of the action, which the cast on the next line
  // relies on.
  STweenState& tween = STween::value(static_cast<IScore*>(first.Get()), 0.0f, 1.0f, 1, setter);
  // Swaps the target after the tween was made. A watch fixed on the first scorer would cancel at
  // its destruction, or miss that of the second.
  static_cast<TweenAction::ActionFloatObject<IScore*>&>(*tween._action).argument = second.Get();
  DestroyImmediate(first);
  RunFrames(2, 0.5);
  // The first frame is the start and the second is half a second into a duration of 1.
  EXPECT_EQ(second->score, 0.5f);
  EXPECT_THAT(log.Take(), testing::IsEmpty());

  DestroyImmediate(second);
  RunFrame();
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("DestroyedObjectError")));
  EXPECT_EQ(STween::PlayCount(), 0);
}

TEST_F(ValueShortcutTest, TheSetterPicksTheTypeOfValuesInBraces) {
  Vector2 point;
  float number = 0;
  // Bare braces have no type, so the setter's parameter makes them Vector2. The middle of {1, 2}
  // and {3, 4} is {2, 3}.
  STween::value({1, 2}, {3, 4}, 1, [&](Vector2 value) { point = value; }).Update(0.5f);
  // Whole numbers are tweened as floats here, or the middle would not be 0.5.
  STween::value(0, 1, 1, [&](float value) { number = value; }).Update(0.5f);
  EXPECT_EQ(point, (Vector2{2, 3}));
  EXPECT_EQ(number, 0.5f);
}

TEST_F(ValueShortcutTest, TimersCountFromTheirFirstStep) {
  std::string calls;
  int polls = 0;
  STween::delayCall(1, [&] { calls += "call "; });
  STween::delayCall(1, nullptr);
  STween::delayUpdate(0.5f, [&] { calls += "update "; });
  // A function that returns false ends its timer early. The count reaches 3 on the third step,
  // long before the 9 seconds are up.
  STween::delayUpdate(9, [&] { return ++polls < 3; }).SetOnComplete([&] { calls += "polled "; });
  const STweenCK endless = STween::loop(nullptr);
  STween::loop([] { return false; });

  // These two steps stand at 0 and 0.5 seconds, so the update timer calls twice and the one-second
  // call is not due yet.
  RunFrames(2, 0.5);
  EXPECT_EQ(std::exchange(calls, ""), "update update ");
  // The first of these frames reaches 1 second and brings both the call and the third poll.
  RunFrames(3, 0.5);
  EXPECT_EQ(calls, "call polled ");
  RunFrame(1e6);
  // Even after a very long frame the loop without a function goes on, while the one that returned
  // false is gone.
  EXPECT_THAT(STween::GetStateAll(), ElementsAre(&endless.State()));
}

// Registers names that stand for a field, a property or both, to show which of them a tween picks.
struct Gauge {
  static void Describe(TypeBuilder<Gauge>& type) {
    type.Property("both", &Gauge::Level, &Gauge::SetLevel)
        .Field("both", &Gauge::both)
        .Field("level", &Gauge::level, NonPublic())
        .Property("level", &Gauge::Level, &Gauge::SetLevel)
        .Field("secret", &Gauge::level, NonPublic())
        .Property("readOnly", &Gauge::Level, nullptr)
        .Property("writeOnly", nullptr, &Gauge::SetLevel);
  }

  float Level() const { return level; }
  // The factor of 10 reveals the way a value was written: 2 through the property becomes 20, while
  // a field keeps 2.
  void SetLevel(float value) { level = value * 10; }

  float both = 0, level = 0;
};

TEST_F(ValueShortcutTest, ANameMeansAPublicFieldAndThenAPublicProperty) {
  const auto gauge = std::make_shared<Gauge>();
  // A duration of 0 writes at once. The field of this name is not public, so the property is used
  // and level becomes 20.
  twnFloatField(gauge, "level", 2, 0);
  // Here the field is public and comes first. Through the property, level would have become 30.
  twnFloatField(gauge, "both", 3, 0);
  EXPECT_EQ(gauge->level, 20);
  EXPECT_EQ(gauge->both, 3);

  // A non-public field does not count, and no property has this name.
  EXPECT_THAT([&] { twnFloatField(gauge, "secret", 1, 1); },
              testing::ThrowsMessage<MemberNotFoundError>("Gauge is not contains 'secret'"));
  // This form reads the current value for its start, so a wrong type, a missing getter or a null
  // target shows up in the call and no tween is left behind.
  EXPECT_THROW(twnIntField(gauge, "both", 1, 1), InvalidCastError);
  EXPECT_THROW(twnFloatField(gauge, "writeOnly", 1, 1), InvalidOperationError);
  EXPECT_THROW(twnFloatField(std::shared_ptr<Gauge>(), "both", 1, 1), NullReferenceError);
  EXPECT_EQ(STween::PlayCount(), 0);
}

TEST_F(ValueShortcutTest, AMemberThatCannotBeWrittenCancelsItsTween) {
  LogCapture log;
  const auto light = NewObject("Light")->AddComponent<Light>();
  // Both values are given, so nothing is read up front and the wrong type is noticed at the first
  // write.
  twnIntField(std::make_shared<Gauge>(), "both", 0, 1, 1);
  // The start can be read, so the tween is made and fails when it first writes.
  twnFloatField(std::make_shared<Gauge>(), "readOnly", 1, 1);
  // The member is found by the object's actual type, although the reference is to a plain
  // Component.
  twnFloatField(light.As<Component>(), "intensity", 3, 4, 1);
  RunFrame();
  EXPECT_EQ(light->intensity, 3);

  Destroy(light);
  RunFrames(2);
  // The first two errors come from the first frame, in the order the tweens were made, and the
  // third follows the destruction of the light.
  EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("InvalidCastError"), HasSubstr("cannot be written"),
                                      HasSubstr("DestroyedObjectError")));
  EXPECT_EQ(STween::PlayCount(), 0);
}

}  // namespace
}  // namespace tests
