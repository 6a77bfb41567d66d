/*
 * Checks lookup by name in registered types: calling methods, reading and writing fields, and
 * finding the method behind an inspector button. Two small types describe themselves to the
 * registry, marking some members as not public although C++ would let anyone use them. Each lookup
 * is judged by its result and by the log, since a failure is reported as false and one logged line
 * and is not thrown. Short tests of angle and random helpers follow.
 */
#include "framework/runtime/reflection_helper.h"

#include <set>

#include <gmock/gmock.h>

#include "framework/runtime/inspector_marks.h"
#include "framework/runtime/s_math.h"
#include "framework/runtime/s_random.h"
#include "platform/scene/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/near.h"

namespace ZAvedureve {

namespace Random = platform::Random;
using platform::Engine;
using platform::Format;
using platform::Instance;
using platform::IoError;
using platform::Max;
using platform::Min;
using platform::NonPublic;
using platform::RegisterTypes;
using platform::TypeBuilder;
using platform::TypeOf;
using platform::Value;
using platform::Vector3;

namespace {

using namespace ReflectionHelper;
using testing::ElementsAre;
using testing::HasSubstr;

struct Machine {
  static void Describe(TypeBuilder<Machine>& type) {
    type.Field("serial", &Machine::serial, NonPublic()).Method("Jam", &Machine::Jam);
  }
  // Makes the type polymorphic, without which the real type behind a Machine reference could not
  // be told.
  virtual ~Machine() = default;
  void Jam() { throw IoError("jammed"); }

  int serial = 7;
};

struct Printer : Machine {
  static void Describe(TypeBuilder<Printer>& type) {
    type.Base<Machine>()
        .Field("paper", &Printer::paper, NonPublic())
        .Field("resets", &Printer::resets, NonPublic())
        .Method("Print", &Printer::Print)
        .Method("Print", &Printer::PrintTimes)
        .Method("Clean", &Printer::Print, NonPublic())
        .Method("Reset", &Printer::Reset, NonPublic())
        .Method("PublicReset", &Printer::Reset);
  }
  void Print(std::string_view text) { paper += Format("<{0}>", text); }
  void PrintTimes(int times, std::string_view text) { paper += Format("{0}{1}", times, text); }
  static void Reset() { ++resets; }

  // Shared by all tests in the process and changed by more than one, so a test compares it with
  // the value it found at its start.
  static inline int resets = 0;
  std::string paper;
};

class Reflection : public testing::Test {
 protected:
  // Behind a reference to its base, only a type that the registry knows can be recognised.
  Reflection() { RegisterTypes<Printer>(); }

  tests::LogCapture log;
  Printer printer;
  // The same object as printer, seen through its base.
  const Machine& machine = printer;
};

TEST_F(Reflection, CallsTheOverloadThatTheArgumentsPick) {
  const int resets = Printer::resets;
  EXPECT_TRUE(Call(printer, "Print", 2, "a"));
  // Instance::Of goes by the object's real type and so finds Printer's method. The next test
  // passes the bare reference, which is looked up as a Machine and has no Print.
  EXPECT_TRUE(Call(Instance::Of(machine), "Print", "b"));
  // A null argument has no type of its own, so the parameter types are given beside it. The null
  // text prints as nothing between the brackets.
  EXPECT_TRUE(Call(&printer, "Print", ParameterTypes{&TypeOf<std::string>()}, nullptr));
  EXPECT_TRUE(CallP(printer, "Clean", "c"));
  EXPECT_TRUE(CallS<Printer>("Reset"));
  EXPECT_EQ(printer.paper, "2a<b><><c>");
  EXPECT_EQ(Printer::resets, resets + 1);
  EXPECT_THAT(log.Take(), ElementsAre());
}

TEST_F(Reflection, EveryFailureIsOneLineAndFalse) {
  std::string text;
  // The number that ends a "not found" line is the count of arguments. CallS looks among static
  // methods that are not public, so a public one is missed. A lone null and a missing argument
  // list each fail with their own message, and "serial" is not found because it belongs to the
  // base.
  const std::pair<std::function<bool()>, const char*> cases[] = {
      {[&] { return CallS<Printer>("PublicReset"); },
       "ReflectionHelper: Not Found MEthod PublicReset / Static, NonPublic / 0"},
      {[&] { return Call(machine, "Print", "a"); },
       "Not Found MEthod Print / Instance, Public / 1"},
      {[&] { return Call(printer, "Print", 1.5); }, "Not Found MEthod"},
      {[&] { return Call(printer, "Print", nullptr); }, "NullReferenceError"},
      {[&] { return Call(printer, "Print"); }, "Several methods"},
      {[&] { return Call(printer, "Jam"); }, "IoError: jammed"},
      {[&] { return Call(static_cast<Printer*>(nullptr), "Jam"); }, "NullReferenceError"},
      {[&] { return SetFieldP(printer, "serial", 1); },
       "ReflectionHelper: Not Found Field serial / Instance, NonPublic"},
      {[&] { return SetFieldP(printer, "paper", 1); }, "InvalidCastError"},
      {[&] { return TryGetField(printer, "paper", text, kPublicInstance); }, "Not Found Field"},
      {[&] { return TryGetFieldS<Printer>("resets", text); }, "InvalidCastError"}};
  for (const auto& [attempt, line] : cases) {
    EXPECT_FALSE(attempt()) << line;
    // Taking the lines also empties the log, so each case is compared with its own line alone.
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr(line)));
  }
}

TEST_F(Reflection, ReadsAndWritesFields) {
  EXPECT_TRUE(SetFieldP(printer, "paper", "text") && SetFieldS<Printer>("resets", 5));
  // Through the base reference both a field of Printer and one of Machine are found. Through
  // printer, "serial" needs UseParent::Yes.
  EXPECT_EQ(GetFieldP<std::string>(machine, "paper"), "text");
  EXPECT_EQ(GetFieldS<int>(TypeOf<Printer>(), "resets"), 5);
  Value value;
  EXPECT_TRUE(TryGetFieldP(machine, "serial", value));
  EXPECT_EQ(value.As<int>(), 7);
  EXPECT_EQ(GetFieldP<int>(printer, "serial", UseParent::Yes), 7);
  EXPECT_EQ(GetFieldP<int>(Instance(), "serial"), 0);
  // Checked here because the lookups so far, even the one without an object, must log nothing. The
  // next one fails and gives the default 0.
  EXPECT_THAT(log.Take(), ElementsAre());
  EXPECT_EQ(GetFieldP<int>(printer, "serial"), 0);

  EXPECT_TRUE(InstanceOf(TypeOf<Printer>(), TypeOf<Machine>()));
  EXPECT_FALSE(InstanceOf(TypeOf<Machine>(), TypeOf<Printer>()));
}

TEST_F(Reflection, AButtonFindsOnlyAPublicMethod) {
  const ButtonAttribute button("", "Print", true);
  EXPECT_EQ(button.labelName, "Print");
  EXPECT_TRUE(button.GetMethod(Instance::Of(machine)));
  // "Clean" exists but is not public, so the button does not find it.
  EXPECT_FALSE(ButtonAttribute("", "Clean").GetMethod(Instance::Of(machine)));
  EXPECT_FALSE(button.shouldDraw());
  // The same button is not drawn before an engine exists and is drawn while one does.
  const Engine engine;
  EXPECT_TRUE(button.shouldDraw());
}

TEST(SMath, SubtractsAndStabilisesAngles) {
  // The first angles are taken from the second and brought into one turn: 60 - 90 = -30 reads as
  // 330.
  EXPECT_TRUE(tests::Near(SMath::SubtractAngles({0, 90, 0}, {20, 60, 0}), {20, 330, 0}, 0.01f));
  EXPECT_EQ(SMath::SubtractAngles({0, 90, 0}, {0, 90, 0}), Vector3());
  // Only what exceeds 180 loses a turn: 181 becomes -179, while 180 and -200 stay.
  EXPECT_EQ(SMath::StabilizeAngle(Vector3{181, 180, -200}), (Vector3{-179, 180, -200}));
}

TEST(SRandom, LeavesOutOnlyAWholeUpperBound) {
  // A fixed seed makes the 200 draws, and so the set of numbers seen, the same in each run.
  Random::Seed(1);
  std::set<int> drawn;
  for (int draw = 0; draw < 200; ++draw) {
    drawn.insert(SRandom::RandomFromMinus(3));
    // The bounds come in falling order for x and y and are equal for z, and the point must still
    // lie between them. A point inside is unchanged by clamping, which is what the next line
    // compares.
    const Vector3 point = SRandom::RandomFrom(Vector3{2, 20, 5}, {1, 10, 5});
    EXPECT_EQ(point, Min(Max(point, {1, 10, 5}), {2, 20, 5}));
  }
  // The range for 3 runs from -3 up to but not including 3.
  EXPECT_THAT(drawn, ElementsAre(-3, -2, -1, 0, 1, 2));
  EXPECT_EQ(SRandom::RandomFromZero(0), 0);
  EXPECT_EQ(SRandom::RandomFromMinus(Vector3()), Vector3());
}

}  // namespace
}  // namespace ZAvedureve
