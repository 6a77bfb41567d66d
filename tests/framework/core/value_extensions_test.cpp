/*
 * Checks helpers that work on plain values: text, text builders, parsing, numbers, flags,
 * functions, vectors, rotations, colours and boxes. No scene or fixture is involved; a test passes
 * a value in and compares what comes out. Text is UTF-8, but positions and lengths count
 * characters. Input that does not fit is answered in one of two ways, with an exception or with a
 * fallback value, and much of the testing pins down which one applies.
 */
#include <gmock/gmock.h>

#include "framework/core/delegate_extension.h"
#include "framework/core/flag_extension.h"
#include "framework/core/math_extensions.h"
#include "framework/core/number_extension.h"
#include "framework/core/primitive_extension.h"
#include "framework/core/string_builder_extension.h"
#include "framework/core/string_extension.h"
#include "framework/core/vector_extensions.h"
#include "platform/math/random.h"
#include "tests/support/near.h"

namespace ZAvedureve {

namespace Random = platform::Random;
using platform::ArgumentError;
using platform::Bounds;
using platform::Color;
using platform::FormatArgument;
using platform::FormatError;
using platform::Matrix4x4;
using platform::NullReferenceError;
using platform::OutOfRangeError;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {

using testing::ElementsAre;
using tests::Near;

TEST(StringExtension, CountsCharactersNotBytes) {
  using namespace stringExtension;
  // Each of these syllables takes three bytes, so an index in bytes would cut into the middle of
  // one.
  EXPECT_EQ(TrySubstring("안녕하세요", 1, 2), "녕하");
  // A length that runs past the end is cut short, and a start exactly at the end gives an empty
  // text. A negative start raises an error.
  EXPECT_EQ(TrySubstring("안녕하세요", 3, 4), "세요");
  EXPECT_EQ(TrySubstring("안녕하세요", 5, 1), "");
  EXPECT_THROW(TrySubstring("abc", -1, 1), OutOfRangeError);
  // Seven characters in pieces of three leave a last piece of one.
  EXPECT_THAT(SplitRange("가나다라마바사", 3), ElementsAre("가나다", "라마바", "사"));
  EXPECT_THAT(SplitRange("abcdef", 3), ElementsAre("abc", "def"));
  // An empty text gives one empty piece, not an empty list.
  EXPECT_THAT(SplitRange("", 3), ElementsAre(""));
  EXPECT_THROW(SplitRange("a", 0), ArgumentError);
  // The last argument is a set of separator characters, not one separator text. The two commas at
  // the end leave two empty entries.
  EXPECT_THAT(Split("가와각,,", EmptyEntries::Keep, "와,"), ElementsAre("가", "각", "", ""));
  EXPECT_THAT(SplitRemoved(",a,,b", ","), ElementsAre("a", "b"));
  // The character is added where it is missing and not doubled where it is present. An empty text
  // stays empty, so the three parts join to "가요요".
  EXPECT_EQ(FixEnd("가", U'요') + FixEnd("요", U'요') + FixEnd("", U'요'), "가요요");
}

TEST(StringExtension, ParsesOnlyDigits) {
  using namespace stringExtension;
  EXPECT_EQ(ParseInt32("값0042", 1, 4), 42);
  // The value wraps in 32 bits: 4294967297 is 2^32 + 1, which leaves 1.
  EXPECT_EQ(ParseInt32("4294967297", 0, 10), 1);
  // Start 1 and length 2 reach past a text of two characters. Unlike TrySubstring, this raises an
  // error and does not shorten the range.
  EXPECT_THROW(ParseInt32("12", 1, 2), OutOfRangeError);
  // The message quotes the chosen range and not the whole text.
  EXPECT_THAT([] { ParseInt32("x4a2x", 1, 3); },
              testing::ThrowsMessage<FormatError>(testing::StrEq("'4a2' is not convert int32")));
  // The vertical tab is not counted as white space here, although std::isspace counts it in the
  // default locale.
  EXPECT_TRUE(IsNullOrWhiteSpace(" \t\r\n") && !IsNullOrWhiteSpace("\v"));
}

TEST(StringExtension, TakesANullCStringAsEmpty) {
  using namespace stringExtension;
  const char* const missing = nullptr;
  EXPECT_FALSE(Exists(missing));
  EXPECT_TRUE(IsEmpty(missing) && IsNullOrWhiteSpace(missing));
  // Null behaves like an empty text: no character is added.
  EXPECT_EQ(FixEnd(missing, U'/'), "");
  const char* const path = "a";
  EXPECT_TRUE(Exists(path) && !IsEmpty(path) && !IsNullOrWhiteSpace(path));
  EXPECT_EQ(FixEnd(path, U'/'), "a/");
}

TEST(StringExtension, ANullTextRaisesOrGivesWhatStandsForNull) {
  using namespace stringExtension;
  const char* const null = nullptr;
  // The name in each row is printed when its call does not throw as expected, since the loop alone
  // would not show which one failed. ParseInt32 raises even for a range of length zero.
  const std::pair<const char*, std::function<void()>> raising[] = {
      {"Split", [&] { Split(null, EmptyEntries::Keep, ","); }},
      {"SplitRemoved", [&] { SplitRemoved(null, ","); }},
      {"SplitRange", [&] { SplitRange(null, 2); }},
      {"TrySubstring", [&] { TrySubstring(null, 0, 1); }},
      {"ParseInt32", [&] { ParseInt32(null, 0, 0); }},
      {"ToFormat", [&] { ToFormat(null, 1); }},
      {"ToFormat of an array", [&] { ToFormat(null, std::vector<FormatArgument>()); }},
      {"JoinToString of two",
       [&] {
         // The delimiter is first needed between two items, so two are required to reach the
         // error.
         JoinToString(std::vector{1, 2}, null);
       }},
  };
  for (const auto& [name, call] : raising) EXPECT_THROW(call(), NullReferenceError) << name;

  // No separators cut at white space, and one item needs no separator.
  EXPECT_THAT(Split("a b\tc", EmptyEntries::Keep, null), ElementsAre("a", "b", "c"));
  EXPECT_THAT(SplitRemoved(" a  b ", null), ElementsAre("a", "b"));
  EXPECT_EQ(JoinToString(std::vector{1}, null), "1");
  EXPECT_EQ(JoinToString(std::vector<int>(), null), "");
}

TEST(StringExtension, FormatsAnArgumentArray) {
  using stringExtension::ToFormat;
  const int score = 7;
  const std::string name = "가";
  const FormatArgument arguments[] = {name, score};
  // The numbers in braces pick arguments by position, so they can appear in another order. Two
  // arguments have the indices 0 and 1, which makes {2} an error.
  EXPECT_EQ(ToFormat("{1}:{0}", arguments), "7:가");
  EXPECT_EQ(ToFormat("{0}", std::vector<FormatArgument>{score}), "7");
  EXPECT_EQ(ToFormat("{1}{0}", 1, "a"), "a1");
  EXPECT_THROW(ToFormat("{2}", arguments), FormatError);
}

TEST(StringBuilderExtension, PutsDelimitersOnlyBetweenItems) {
  using namespace StringBuilderExtension;
  std::string builder;
  // On an empty builder no tab is written, so "x" comes out without one in front.
  AppendTab(builder);
  AppendTab(builder, 'x');
  AppendTab(builder, true);
  // A null item adds no text, but its delimiter is still written.
  Append(builder, nullptr, ';');
  // AppendV puts commas between the components and nothing between two values. The "2.50" in the
  // result is 2.5 followed directly by the first 0 of the rotation 0,0,0,1.
  AppendV(AppendV(builder, Vector2{1, 2.5}), Quaternion());
  EXPECT_EQ(ToStringAndClear(builder), "x\tTrue;1,2.50,0,0,1");
  EXPECT_EQ(builder, "");
  // An empty optional is still an item. The slash after it is written although no text precedes
  // it.
  EXPECT_EQ(stringExtension::JoinToString(std::vector<std::optional<int>>{{}, 1, 2}, "/"), "/1/2");
}

TEST(StringBuilderExtension, AppendsTheCharactersOfACharacterArray) {
  using namespace StringBuilderExtension;
  std::string builder;
  // An array of characters is added as one text; the delimiter goes in front of the whole and not
  // between the characters.
  Append(builder, std::vector<char>{'a', 'b'}, ',');
  Append(builder, std::vector<char32_t>{U'가', U'나'}, ',');
  AppendTab(builder, std::array{'c'});
  // An empty array still writes its delimiter, hence the comma at the end.
  Append(builder, std::vector<char>(), ',');
  EXPECT_EQ(builder, "ab,가나\tc,");
}

TEST(StringBuilderExtension, AppendsTheCharactersOfATextInAnyEncoding) {
  using namespace StringBuilderExtension;
  std::string builder;
  Append(builder, std::u16string(u"a😀"), ',');
  Append(builder, u"가😀", ',');
  // 0xD83D is the first half of a surrogate pair with no second half, so the replacement character
  // U+FFFD takes its place.
  Append(builder, std::vector<char16_t>{u'b', 0xD83D}, ',');
  Append(builder, std::u8string(u8"나"), ',');
  Append(builder, std::vector<unsigned char>{'o', 'k'}, ',');
  Append(builder, U"다", ',');
  // Held in a pointer, the text has lost its array length and must be read up to its null, unlike
  // the literals above.
  const char16_t* const wide = u"라😀";
  Append(builder, wide, ',');
  Append(builder, static_cast<const char32_t*>(nullptr), ',');
  EXPECT_EQ(builder, "a😀,가😀,b\uFFFD,나,ok,다,라😀,");

  builder.clear();
  // wchar_t has 16 bits on Windows and 32 on most other platforms, so the emoji may arrive as two
  // units or as one.
  Append(builder, static_cast<const wchar_t*>(L"héllo"), ',');
  Append(builder, std::wstring(L"hi😀"), ',');
  Append(builder, L'é', ',');
  Append(builder, u8'a', ',');
  Append(builder, U'가', ',');
  // A single unsigned char is written as a number, while a vector of them above is read as text.
  Append(builder, static_cast<unsigned char>(7), ',');
  EXPECT_EQ(builder, "héllo,hi😀,é,a,가,7");
}

TEST(StringBuilderExtension, ReadsABuiltInArrayUpToItsFirstNullAndNeverPastIt) {
  using namespace StringBuilderExtension;
  // There is no null at the end of this array, so reading has to stop at its length.
  const char unended[3] = {'a', 'b', 'c'};
  const unsigned char bytes[8] = "ab";
  const char16_t utf16[4] = u"가b";
  const char8_t utf8[8] = u8"나";
  const wchar_t wide[3] = {L'é', L'x', L'y'};
  // The text ends at the null inside the array, and "ef" is left out.
  const char cut[5] = "d\0ef";
  std::string builder;
  Append(builder, unended, ',');
  Append(builder, bytes, ',');
  Append(builder, utf16, ',');
  Append(builder, utf8, ',');
  Append(builder, wide, ',');
  Append(builder, cut, ',');
  AppendTab(builder, "");
  EXPECT_EQ(builder, std::string("abc,ab,가b,나,éxy,d\t"));
}

TEST(PrimitiveExtension, GivesTheDefaultForWhatDoesNotFit) {
  using namespace PrimitiveExtension;
  EXPECT_EQ(ToByte(" 255 ", 9), 255);
  // 256 is one more than a byte holds, so the default is given and the value does not wrap to 0.
  EXPECT_EQ(ToByte("256", 9), 9);
  EXPECT_EQ(ToUint("-1", 9), 9);
  EXPECT_EQ(ToDecimal("1.5", 9), 1.5);
  EXPECT_EQ(ToFloat("x"), 0);
  EXPECT_TRUE(ToChar("가") == U'가' && ToChar("가나", U'?') == U'?');
  // The default applies to an empty or null text. Other text that is not recognised gives false
  // even when the default is true.
  EXPECT_TRUE(ToBool("True") && ToBool("1") && ToBool("", true) && !ToBool("yes t", true));
  const char* const missing = nullptr;
  EXPECT_TRUE(ToInt(missing, 9) == 9 && ToChar(missing, U'?') == U'?' && ToBool(missing, true));
}

TEST(NumberExtension, WritesRemainingTimesAndWrapsSums) {
  using namespace NumberExtension;
  // The fraction is dropped, not rounded: 125.7 s is 2 minutes and 5 seconds.
  EXPECT_EQ(ToRemainTime_MM_SS(125.7f), "02:05");
  // Minutes go on past 99, as there is no field for hours.
  EXPECT_EQ(ToRemainTime_MM_SS(6000), "100:00");
  // At exactly 60 the time is still written in seconds. The value 10.25 keeps two decimals, while
  // 10 and 7.21 are written with one.
  const std::pair<float, const char*> cases[] = {
      {75.9f, "01:15"}, {60, "60"}, {10.25f, "10.25"}, {10, "10.0"}, {7.21f, "7.2"}};
  for (const auto& [time, text] : cases) EXPECT_EQ(ToRemainTime_Discarding_MM_SS_F(time), text);
  // The sum wraps in the item type and is not widened.
  EXPECT_EQ(Sum(std::vector{2147483647, 1}), std::numeric_limits<int>::min());
  // Both bounds belong to the range. NaN is neither in nor out, so one check cannot stand in for
  // the negation of the other.
  EXPECT_TRUE(IsIn(3, 1, 3) && IsOut(4, 1, 3) && !IsIn(NAN, 0, 1) && !IsOut(NAN, 0, 1));
  // Mixed types are compared by value. Cutting the bound 1.5 to an int would wrongly let 1 in.
  EXPECT_TRUE(!IsIn(1, 1.5f, 10.0f) && IsOut(1, 1.5f, 10.0f));
  EXPECT_TRUE(IsIn(10, 1.5f, 10.0f) && !IsIn(10, 1.5f, 9.9f) && IsOut(10, 1.5f, 9.9f));
  // Converted to unsigned, -1 would become 4294967295 and fall inside the range, so the sign must
  // be taken into account.
  EXPECT_TRUE(!IsIn(-1, 0U, 4294967295U) && IsOut(-1, 0U, 4294967295U));
  EXPECT_TRUE(EqualsEpsilon(1, 1) && !EqualsEpsilon(0, 1e-30f));
}

TEST(FlagExtension, TakesTheIndexModulo32) {
  using namespace FlagExtension;
  // The index wraps at 32 and not at the width of the type. Bit 9 lies outside a byte, so the
  // value stays 1.
  EXPECT_EQ(SetFlag(std::uint8_t{1}, 9, true), 1);
  EXPECT_EQ(SetFlag(std::uint8_t{3}, 32, false), 2);
  // Index -1 wraps to 31, the sign bit of an int.
  EXPECT_EQ(SetFlag(0, -1, true), std::numeric_limits<int>::min());
  EXPECT_TRUE(IsFlag(2, 33) && !IsFlag(std::uint8_t{255}, 8));
}

TEST(DelegateExtension, SkipsAnEmptyFunction) {
  using DelegateExtension::TryInvoke;
  std::function<int(int, int)> function;
  // Without a given fallback, an empty function yields the zero value of its result type.
  EXPECT_EQ(TryInvoke(function, 5, 2), 0);
  EXPECT_EQ(TryInvoke(function, 5, 2, 9), 9);
  function = std::minus();
  EXPECT_EQ(TryInvoke(function, 5, 2, 9), 3);
}

TEST(VectorExtensions, EditTheAxesThatTheyName) {
  using namespace VectorExtensions;
  const Vector3 v{1, 2, 3};
  // ZEROe3 clears 0.0009 but keeps -0.001, so the limit itself is not cleared. Round with a step
  // of 0.5 sends halves to the even multiple: 0.25 is half a step and goes to 0, and 0.75 is one
  // and a half steps and goes to two, which is 1.
  const std::pair<Vector3, Vector3> cases[] = {
      {ResetY(v), {1, 0, 3}},
      {OnlyZ(v), {0, 0, 3}},
      {SetX(v, 9), {9, 2, 3}},
      {SetYZ(v, 9), {1, 9, 9}},
      {SetXZ(v, 9), {9, 2, 9}},
      {AddZ(v, 1), {1, 2, 4}},
      {Adds(v, 1), {2, 3, 4}},
      {MultiXZ(v, 2), {2, 2, 6}},
      {MultiY(v, 2), {1, 4, 3}},
      {Abs(-v), v},
      {Divide(Multiply(v, v), v), v},
      {Clamp(v, {2, 0, 0}, {9, 9, 1}), {2, 2, 1}},
      {ZEROe3({0.0009f, -0.001f, 0.5f}), {0, -0.001f, 0.5f}},
      {Round({0.25f, 0.75f, 1}, 0.5f), {0, 1, 1}}};
  // A tolerance of 0 demands exact results.
  for (const auto& [actual, expected] : cases) EXPECT_TRUE(Near(actual, expected, 0));
  EXPECT_EQ(MultiXY(Vector2{2, 3}, 2), (Vector2{4, 6}));
  EXPECT_EQ(ToString(ZEROe5(OnlyY(Vector2{2, 3})), 1), "(0.0, 3.0)");
  // A step of zero would mean dividing by zero.
  EXPECT_THROW(Round(v, 0), ArgumentError);
  EXPECT_EQ(Average(Vector3{1, 2, 4}), 2.3333335f);
  EXPECT_EQ(ToString(Vector3{1, 2.5, -3}, 2), "(1.00, 2.50, -3.00)");
}

TEST(VectorExtensions, WorkOverArrays) {
  using namespace VectorExtensions;
  const std::vector<Vector3> points{{5, 0, 0}, {1, 0, 0}, {0, 0, 1}};
  // The second and third points both lie at distance 1 from the origin, and the earlier one wins.
  EXPECT_EQ(NearPoint(points, {}), points[1]);
  // With no points to choose from, the position asked about is returned.
  EXPECT_EQ(NearPoint({}, points[0]), points[0]);
  EXPECT_TRUE(Near(Average(Plus(points, Vector3::Up())), {2, 1, 1.0f / 3}));
  EXPECT_EQ(Divide(Multiply(points, ToVector3(4)), ToVector3(2))[0], ToRight(10));
  // The mean of nothing is NaN and not an exception, so a caller has to test for it.
  EXPECT_TRUE(IsNaN(Average(std::vector<Vector3>())));
}

TEST(MathExtensions, RotationsColoursProjectionsAndBoxes) {
  using namespace QuaternionExtension;
  const auto yaw = [](float degrees) { return Quaternion::FromEuler({0, degrees, 0}); };
  // Just the turn about the vertical axis remains; the pitch of 30 and the roll of 10 are dropped.
  EXPECT_TRUE(Near(ToHeadingRotation(Quaternion::FromEuler({30, 70, 10})), yaw(70), 0.1f));
  // The mean goes the short way across zero. Averaging the numbers 350 and 30 would give 190.
  EXPECT_TRUE(Near(Average(std::vector{yaw(350), yaw(30)}), yaw(10), 0.1f));
  EXPECT_TRUE(Near(ToDirectionLerp(yaw(0), yaw(90), 0.5f), yaw(45), 0.1f));
  // A factor above 1 stops at the target rotation.
  EXPECT_TRUE(Near(ToDirectionLerp(yaw(0), yaw(90), 2), yaw(90), 0.1f));
  EXPECT_FLOAT_EQ(Normalize({0, 3, 0, 4}).y, 0.6f);
  EXPECT_TRUE(IsNAN({0, 0, 0, NAN}));
  // For a colour, Normalize limits each channel to the range 0 to 1 and does not scale the whole.
  EXPECT_EQ(ColorExtension::Normalize({1.5, -0.2f, 0.5, 2}), (Color{1, 0, 0.5, 1}));

  const Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.1f, 10);
  EXPECT_NEAR(MatrixExtension::ToFieldOfView(projection), 60, 1e-3);
  EXPECT_FLOAT_EQ(MatrixExtension::ToAspectRatio(projection), 1.5f);

  // The ranges of the three axes do not overlap, so a swapped axis would show at once.
  const Bounds box = Bounds::FromCorners({1, 10, 100}, {2, 20, 200});
  Random::Seed(1);
  // The same seed must give the same draws, so the helper has to draw x, y and z in this order.
  // Values in braces are evaluated from left to right, which fixes the order here as well.
  const Vector3 expected{Random::Range(1.0f, 2.0f), Random::Range(10.0f, 20.0f),
                         Random::Range(100.0f, 200.0f)};
  Random::Seed(1);
  EXPECT_EQ(BoundsExtension::Random(box), expected);
}

}  // namespace
}  // namespace ZAvedureve
