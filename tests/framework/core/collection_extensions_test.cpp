/*
 * Pins down the conversion, lookup, editing and random-pick helpers for maps, lists, arrays and
 * ranges. Many checks are about edges: values that do not convert, indexes outside the range,
 * empty input, null elements and missing keys. Several tests change one container step by step, so
 * their lines depend on the order in which they stand. Tests of random picks seed the shared
 * Random first, which makes their draws repeatable.
 */
#include <functional>
#include <list>
#include <map>

#include <gmock/gmock.h>

#include "framework/core/array_extension.h"
#include "framework/core/dictionary_extension.h"
#include "framework/core/linq_extension.h"
#include "tests/support/log_capture.h"

namespace ZAvedureve {

using platform::ArgumentError;
using platform::Error;
using platform::OutOfRangeError;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;
using Anys = std::vector<std::any>;
using Loose = std::map<std::string, std::any>;

// Walks the view once per call and copies what it yields, so that lazy views can be compared with
// container matchers and walks can be counted.
auto Collect(auto&& view) {
  std::vector<std::ranges::range_value_t<decltype(view)>> all;
  for (const auto& element : view) all.push_back(element);
  return all;
}

TEST(TypedGetters, ConvertWhatFitsAndOtherwiseGiveTheDefault) {
  constexpr int kDefault = -7;
  const struct {
    std::any stored;
    int asInt;
    float asFloat;
    // Empty where the stored value has no meaning as a bool, in which case the getter must hand
    // back its fallback.
    std::optional<bool> asBool;
  } cases[] = {{" +12 "s, 12, 12, {}},
               {"12.5", kDefault, 12.5, {}},
               {"TRUE"s, kDefault, kDefault, true},
               {true, 1, 1, true},
               {-12.9f, -12, -12.9f, true},
               {0.0, 0, 0, false},
               {1e20, 2147483647, 1e20f, true},
               {(1LL << 32) + 2, 2, 4294967296.0f, true},
               {std::uint8_t{200}, 200, 200, true},
               {-2.75L, -2, -2.75, true},
               {1e20L, kDefault, 1e20f, true},
               {Vector2(), kDefault, kDefault, {}},
               {{}, kDefault, kDefault, {}}};
  // The table separates cases that look alike. Fractions are cut towards zero (-12.9 gives -12), a
  // long long keeps its low 32 bits (2^32 + 2 gives 2), and a double of 1e20 stops at the largest
  // int, while the same value as long double gives the default. The text "12.5" is a float but not
  // an int.
  for (int at = 0; const auto& [stored, asInt, asFloat, asBool] : cases) {
    SCOPED_TRACE(at++);
    const Loose map{{"k", stored}};
    EXPECT_EQ(DictionaryExtension::GetInt(map, "k", kDefault), asInt);
    EXPECT_EQ(ListExtension::GetFloat(Anys{stored}, 0, kDefault), asFloat);
    // Both fallbacks are tried, because with one alone a getter that wrongly returned that
    // constant would go unnoticed.
    for (const bool fallback : {false, true}) {
      EXPECT_EQ(DictionaryExtension::GetBool(map, "k", fallback), asBool.value_or(fallback));
    }
  }
}

TEST(TypedGetters, HandleMissingValuesSignsAndTypedCollections) {
  const Loose map{{"minus", -1.5}, {"nan", std::nan("")}, {"null", nullptr}, {"n", 4}};
  // -1.5 is cut to -1 and then wraps to the largest unsigned value.
  EXPECT_EQ(DictionaryExtension::GetULong(map, "minus"), ~0ULL);
  // NaN counts as present and gives 0, not the default of 5.
  EXPECT_EQ(DictionaryExtension::GetLong(map, "nan", 5), 0);
  EXPECT_EQ(DictionaryExtension::GetDouble(map, "absent", 5), 5);
  EXPECT_EQ(DictionaryExtension::GetString(map, "n"), "4");
  EXPECT_EQ(DictionaryExtension::GetString(map, "null"), std::nullopt);
  EXPECT_EQ(DictionaryExtension::GetString(map, "absent", "d"), "d");
  // An index outside the list gives the default here, unlike the editing functions, which throw.
  EXPECT_EQ(ListExtension::GetString(Anys{1}, -1), "");
  EXPECT_EQ(ListExtension::GetInt(std::vector{SLogType::Warning}, 0), 3);
  EXPECT_EQ(ListExtension::GetLong(std::vector{"42"s}, 0), 42);
}

TEST(TypedGetters, ReadVectorsAndRotationsFromEveryShape) {
  const Vector3 fallback{9, 9, 9};
  // Extra elements are ignored, but too few, or one that does not parse, give the whole fallback
  // and never a partly filled vector. A loose list that starts with an int may mix kinds, whereas
  // the one that starts with a float is refused for its int. A map may leave out components, which
  // become 0.
  const std::pair<std::any, Vector3> cases[] = {{Vector3{1, 2, 3}, {1, 2, 3}},
                                                {std::vector{1, 2, 3, 4}, {1, 2, 3}},
                                                {std::vector{1.0f, 2.0f}, fallback},
                                                {std::vector{"1"s, "2"s, "3"s}, {1, 2, 3}},
                                                {std::vector{"1"s, "x"s, "3"s}, fallback},
                                                {Anys{1, "2"s, 3.0f}, {1, 2, 3}},
                                                {Anys{1.0f, 2, 3.0f}, fallback},
                                                {Loose{{"x", 1}}, {1, 0, 0}},
                                                {"1,2,3"s, fallback}};
  for (const auto& [stored, expected] : cases) {
    EXPECT_EQ(DictionaryExtension::GetVector3(Loose{{"k", stored}}, "k", fallback), expected);
  }
  const Loose map{{"ints", std::vector{1, 2, 3, 4}}, {"floats", Anys{1.0f, 2.0f, 3.0f, 4.0f}}};
  // Four ints are enough for a vector but not for a rotation, which falls back to identity.
  EXPECT_EQ(DictionaryExtension::GetQuaternion(map, "ints"), Quaternion::Identity());
  EXPECT_EQ(DictionaryExtension::GetQuaternion(map, "floats"), (Quaternion{1, 2, 3, 4}));
}

TEST(DictionaryExtension, MergesInFourWays) {
  using namespace DictionaryExtension;
  const std::map<int, int> more{{1, 10}, {2, 20}};
  // Each merge starts from a new map {2: 2}, so key 2 shows what happens to a key both sides have
  // and key 1 what happens to a new one. The lambdas passed in are needed because a function
  // template cannot itself be passed as an argument.
  const auto merged = [&](auto merge) {
    std::map<int, long> map{{2, 2}};
    merge(map, more);
    return map;
  };
  EXPECT_THAT(merged([](auto&... maps) { AddRangeIfNot(maps...); }),
              ElementsAre(Pair(1, 10), Pair(2, 2)));
  EXPECT_THAT(merged([](auto&... maps) { SetRangeIfExists(maps...); }), ElementsAre(Pair(2, 20)));
  EXPECT_THAT(merged([](auto&... maps) { PutRange(maps...); }),
              ElementsAre(Pair(1, 10), Pair(2, 20)));
  // Key 2 is already there, and AddRange treats a duplicate as an error.
  EXPECT_THROW(merged([](auto&... maps) { AddRange(maps...); }), ArgumentError);
}

TEST(DictionaryExtension, OnlyGetOrNewStoresWhatItMakes) {
  using namespace DictionaryExtension;
  std::map<int, int> map{{1, 10}, {2, 21}};
  // The maker throws if it is called, which proves that it runs just for a missing key.
  EXPECT_EQ(Get(map, 1, []() -> int { throw Error("not needed"); }), 10);
  EXPECT_EQ(Get(map, 3, [](const auto& whole) { return Count(whole); }), 2);
  EXPECT_EQ(Get(map, 3), 0);
  const auto isOdd = [](int value) { return value % 2 == 1; };
  EXPECT_EQ(Count(map, isOdd), 1);
  EXPECT_THAT(Collect(GetEnumerator(map, isOdd)), ElementsAre(21));
  // Key 3 was asked for twice above, yet the map still holds two entries.
  EXPECT_EQ(map.size(), 2);

  std::map<int, std::shared_ptr<int>> objects;
  *GetOrNew(objects, 1) = 5;
  // Reads back the 5 written through the first call, which works only if that call stored its new
  // object.
  EXPECT_EQ(*GetOrNew(objects, 1), 5);
}

TEST(ListExtension, EditsCheckTheirIndex) {
  using namespace ListExtension;
  std::vector list{1, 2};
  // Index 4 lies past the end, so the gap is filled with zeros.
  Put(list, 4, 5);
  EXPECT_THAT(list, ElementsAre(1, 2, 0, 0, 5));
  // This one removes by value: the last element, 5, takes the place of the 1, giving 5, 2, 0, 0.
  // The absent 99 changes nothing, and RemoveAt_ExchangeLast then drops index 3.
  Remove_ExchangeLast(list, 1);
  Remove_ExchangeLast(list, 99);
  RemoveAt_ExchangeLast(list, 3);
  EXPECT_THAT(list, ElementsAre(5, 2, 0));
  EXPECT_EQ(Pop(list, 0), 5);
  // Popping index 0 left 2, 0 in order, so the last element is 0. One element remains afterwards,
  // which puts index 1 out of range in the next checks.
  EXPECT_EQ(Pop(list), 0);
  EXPECT_THROW(Pop(list, 1), OutOfRangeError);
  EXPECT_THROW(Put(list, -1, 0), OutOfRangeError);
  EXPECT_EQ(TryGet(list, 1, -1), -1);
  EXPECT_TRUE(IsExists(list) && Contains(list, [](int item) { return item == 2; }));
  list.clear();
  EXPECT_THROW(Pop(list), OutOfRangeError);
  // An empty list has no largest element and gives the lowest int instead of throwing.
  EXPECT_EQ(Max(list, std::identity()), std::numeric_limits<int>::min());
  EXPECT_EQ(Min(std::vector{3, -2, 8}, std::identity()), -2);
}

TEST(ListExtension, MatchesThroughPointersAndSkipsNulls) {
  using namespace ListExtension;
  struct Row {
    bool IsMatch(int key) const { return key == id; }
    int id;
  };
  std::vector<Row> rows{{1}, {2}, {2}};
  // The leading null would be dereferenced by a search that called IsMatch without checking.
  std::vector<Row*> list{nullptr, &rows[0], &rows[1], &rows[2]};
  EXPECT_EQ(TryGetEx(rows, 2), &rows[1]);
  EXPECT_EQ(TryGetEx(list, 3), nullptr);
  // RemoveEx takes out the first match alone: &rows[1] goes, &rows[2] still matches key 2, and key
  // 3 finds nothing to remove.
  EXPECT_TRUE(RemoveEx(list, 2) && ContainsEx(list, 2) && !RemoveEx(list, 3));
  EXPECT_EQ(TryGetEx(list, 2), &rows[2]);
  EXPECT_EQ(CountExist(list), 2);
  EXPECT_THAT(Collect(GetEnumerator(list, [](Row* row) { return !row; })), ElementsAre(nullptr));
}

TEST(ListExtension, JoinsConvertsAndShuffles) {
  using namespace ListExtension;
  std::vector list{1, 2, 3, 4};
  EXPECT_EQ(Join(list, "-"), "1-2-3-4");
  // The numbers are a start and a count. A separator precedes each element but the one at index 0,
  // hence the leading "-" when joining starts at 1.
  EXPECT_EQ(Join(list, "-", 1, 2), "-2-3");
  EXPECT_THROW(Join(list, "-", 3, 2), OutOfRangeError);
  EXPECT_EQ(ToArray<long>(std::vector{list, list}), (std::vector(2, std::vector{1L, 2L, 3L, 4L})));

  // Seeding twice with 1 shows that picking from one element or from none draws no random number:
  // the next value is still the first of the sequence.
  Random::Seed(1);
  const float next = Random::Value();
  Random::Seed(1);
  EXPECT_EQ(ToRandom(std::vector{7}), 7);
  EXPECT_EQ(ToRandom(std::vector<int>()), 0);
  EXPECT_EQ(Random::Value(), next);

  std::vector<int> shuffled = Collect(std::views::iota(0, 20));
  SortRandom(shuffled, 50);
  EXPECT_FALSE(std::ranges::is_sorted(shuffled));
  EXPECT_TRUE(std::ranges::is_permutation(shuffled, std::views::iota(0, 20)));
}

TEST(ArrayExtension, EditsCopiesAndSearchesRanges) {
  using namespace ArrayExtension;
  const std::vector array{1, 2, 1, 3};
  EXPECT_THAT(InsertRange(array, 4, {8, 9}), ElementsAre(1, 2, 1, 3, 8, 9));
  EXPECT_THAT(RemoveRange(array, 1, 2), ElementsAre(1, 3));
  EXPECT_THAT(Remove(array, 1), ElementsAre(2, 1, 3));
  EXPECT_THROW((void)RemoveRange(array, 3, 2), OutOfRangeError);
  EXPECT_THROW((void)Insert(array, 5, 0), OutOfRangeError);
  // Forward searches take a start and a count, so IndexOf(array, 3, 0, 3) looks at indexes 0 to 2
  // and misses the 3. Backward searches count down from the start: LastIndexOf(array, 2, 3, 2)
  // sees indexes 3 and 2 and misses the 2 at index 1.
  EXPECT_THAT((std::vector{IndexOf(array, 1, 1), IndexOf(array, 3, 0, 3), LastIndexOf(array, 1),
                           LastIndexOf(array, 1, 1), LastIndexOf(array, 2, 3, 2)}),
              ElementsAre(2, -1, 2, 0, -1));
  // Three elements back from index 1 would reach index -1.
  EXPECT_THROW(LastIndexOf(array, 1, 1, 3), OutOfRangeError);
  // Index -5 is clamped to the first element, 1, and the last is 3.
  EXPECT_EQ(GetOrClose(array, -5) + GetLast(array), 4);
  EXPECT_THAT([] { GetFirst(std::vector<int>()); },
              testing::ThrowsMessage<OutOfRangeError>(testing::StrEq("Array is empty.")));

  int one = 0, other = 0;
  // Both ints are 0, so comparing values instead of addresses would give index 0.
  EXPECT_EQ(ReferenceIndexOf(std::vector{&one, &other}, &other), 1);
  const std::vector<std::uint8_t> three{1, 2, 3}, four{1, 2, 3, 4};
  EXPECT_TRUE(StartsWith(four, three) && StartsWith(three, {}) && !StartsWith(three, four));
}

TEST(ArrayExtension, CropLogsARowOutsideAndGoesOn) {
  tests::LogCapture log;
  // In the flat array the rows start at -2, 2 and 6. The first begins before the array and the
  // last would need index 8 of eight elements, so both stay zero and log one line each.
  EXPECT_THAT(ArrayExtension::Crop2D(Collect(std::views::iota(0, 8)), 4, 2, -1, 3, 3),
              ElementsAre(0, 0, 0, 2, 3, 4, 0, 0, 0));
  EXPECT_EQ(log.Take().size(), 2);
}

TEST(LinqExtension, PicksByWeight) {
  Random::Seed(1);
  std::map<int, int> picks;
  const std::list sequence{0, 1, 3};
  for (int draw = 0; draw < 4000; ++draw)
    ++picks[LinqExtension::ToRandom(sequence, std::identity())];
  EXPECT_EQ(picks[0], 0);
  // The weights are 0, 1 and 3, so 3 is expected in 3/4 of 4000 draws. The tolerance of 150 is
  // over five standard deviations.
  EXPECT_NEAR(picks[3], 3000, 150);
  // Even a negative total weight must yield an element.
  EXPECT_EQ(LinqExtension::ToRandom(std::list{5}, [](int) { return -1; }), 5);
  EXPECT_THAT(LinqExtension::ToRandom(sequence), testing::AnyOfArray(sequence));
}

TEST(LinqExtension, PicksUniformlyWithoutAWeightFunction) {
  Random::Seed(1);
  const std::list sequence{0, 1, 2};
  std::map<int, int> picks;
  // An empty std::function and a null function pointer must both be recognised as having no
  // weight, since neither can be called. The two pickers draw 6000 times together, 2000 for each
  // of the three elements.
  float (*const noWeight)(int) = nullptr;
  for (int draw = 0; draw < 3000; ++draw) {
    ++picks[LinqExtension::ToRandom(sequence, std::function<float(int)>())];
    ++picks[LinqExtension::ToRandom(sequence, noWeight)];
  }
  for (const int element : sequence) EXPECT_NEAR(picks[element], 2000, 150) << element;
}

TEST(LinqExtension, EveryWalkSelectsFromTheFirstElementAnew) {
  std::vector<int> numbers;
  int selections = 0;
  auto sameParity = LinqExtension::WhereViaFirstElement(
      numbers, [&](int first) { return ++selections, first % 2; },
      [](int number, int parity) { return number % 2 == parity; });
  // Building the view selects nothing. It refers to numbers rather than copying it, so the second
  // walk sees the elements assigned after the view was made.
  EXPECT_EQ(selections, 0);
  EXPECT_THAT(Collect(sameParity), ElementsAre());
  numbers = {1, 2, 3};
  EXPECT_THAT(Collect(sameParity), ElementsAre(1, 3));
  EXPECT_EQ(selections, 2);
}

}  // namespace
}  // namespace ZAvedureve
