/*
 * Pins down the exact results of small value types and text helpers, mostly at the points where
 * they round, wrap, run out of range or fall back to a default. Culture and preference store are
 * services that a test replaces for its own scope. Most tests are plain calculations; the last one
 * needs engine objects, because it follows a live transform.
 */
#include <climits>

#include <gtest/gtest.h>

#include "framework/runtime/formats/hex_string.h"
#include "framework/runtime/formats/number_helper.h"
#include "framework/runtime/formats/pref_store_ex.h"
#include "framework/runtime/values/bit_helper.h"
#include "framework/runtime/values/byte_binary.h"
#include "framework/runtime/values/byte_bool.h"
#include "framework/runtime/values/layer_target.h"
#include "framework/runtime/values/packed_vector3.h"
#include "framework/runtime/values/pos_vector3.h"
#include "framework/runtime/values/vector3_calculator.h"
#include "platform/storage/preference_store.h"
#include "tests/support/engine_test.h"

namespace ZAvedureve {

using platform::Culture;
using platform::MemoryPreferenceStore;
using platform::NullReferenceError;
using platform::OutOfRangeError;
using platform::PreferenceStore;
using platform::Quaternion;
using platform::Ref;
using platform::ServiceScope;
using platform::Transform;
using platform::Vector3;

namespace {

// Swaps the usual separators, so text that follows the culture differs visibly from text that does
// not.
constexpr Culture kDecimalComma{.decimalSeparator = ',', .groupSeparator = '.'};

TEST(PrefStoreEx, KeepsComponentsWithAFullStopInAnyCulture) {
  const ServiceScope<const Culture> culture(kDecimalComma);
  MemoryPreferenceStore store;
  // The store is declared before the scope that installs it and so outlives its use as the current
  // one.
  const ServiceScope<PreferenceStore> scope(store);

  PrefStoreEx::SetVector3("v", {1.5f, -2, 0.1f});
  PrefStoreEx::SetQuaternion("q", {1, 2, 3, 4.5f});
  // The comma separates components, so a decimal comma would turn three numbers into five parts.
  EXPECT_EQ(store.GetString("v"), "1.5,-2,0.1");
  EXPECT_EQ(PrefStoreEx::GetVector3("v"), (Vector3{1.5f, -2, 0.1f}));
  EXPECT_EQ(PrefStoreEx::GetQuaternion("q"), (Quaternion{1, 2, 3, 4.5f}));
  EXPECT_THROW(PrefStoreEx::GetQuaternion("v"), OutOfRangeError);

  // A part that is no number becomes 0 and a fourth part is ignored. The default applies when the
  // text is empty or the key is missing, not to single bad parts.
  store.SetString("v", "1,x,3,4");
  store.SetString("empty", "");
  EXPECT_EQ(PrefStoreEx::GetVector3("v", Vector3::One()), (Vector3{1, 0, 3}));
  EXPECT_EQ(PrefStoreEx::GetVector3("empty", Vector3::One()), Vector3::One());
  EXPECT_EQ(PrefStoreEx::GetQuaternion("missing"), Quaternion::Identity());
}

TEST(HexString, DumpsRowsOfSixteen) {
  const ByteView data = AsBytes("-AAAAAAAAAAAAAAAA\n\x7F\x80");
  // The slice skips the leading dash, and row offsets count from the slice, not from the data. In
  // the text column the newline and 0x80 become dots while 0x7F is kept.
  EXPECT_EQ(HexString::ToString(data, 1, 19),
            "0000:  41 41 41 41  41 41 41 41   41 41 41 41  41 41 41 41       AAAAAAAAAAAAAAAA\r\n"
            "0010:  0A 7F 80                                                  .\x7F.\r\n");
  EXPECT_EQ(HexString::ToString(data, -1), "");
  EXPECT_THROW(HexString::ToString(data, 1, 20), OutOfRangeError);
  EXPECT_THROW(HexString::ToString(data, -1, 2), OutOfRangeError);
  // Adding 5 to INT_MAX would overflow an int, so the range check has to hold without that sum.
  EXPECT_THROW(HexString::ToString(data, 5, INT_MAX), OutOfRangeError);
}

TEST(NumberHelper, ChangesUnitAndDecimalsAtEachLimit) {
  using namespace NumberHelper;
  const ServiceScope<const Culture> culture(kDecimalComma);
  // A unit gives way before it is full: 820 bytes are 820 / 1024 = 0.80 KB, and 500 KB are already
  // 0.49 MB. Decimals shrink from two to one at 10 and to none at 100, except in GB, the largest
  // unit, which still shows two at 200.
  const std::pair<std::int64_t, const char*> cases[] = {
      {819, "819 Byte"},     {820, "0,80 KB"},     {10 * KB, "10,0 KB"},  {100 * KB, "100 KB"},
      {500 * KB, "0,49 MB"}, {99 * MB, "99,0 MB"}, {500 * MB, "0,49 GB"}, {200 * GB, "200,00 GB"}};
  for (const auto& [size, text] : cases) EXPECT_EQ(ToByte(size), text);
}

TEST(PackedVector3, HalfCountsHundredths) {
  static_assert(sizeof(Vector3Half) == 6 && !std::is_convertible_v<Vector3, Vector3Half>);
  Vector3Half half(1.239f, -0.5f, 2);
  // Components are stored as whole hundredths, cutting off the rest: 1.239 becomes 123 and reads
  // back as 1.23.
  EXPECT_EQ(Vector3(half), (Vector3{1.23f, -0.5f, 2}));
  EXPECT_FLOAT_EQ(half.sqrMagnitude(), 5.7629f);
  EXPECT_FLOAT_EQ(half.magnitude(), std::sqrt(5.7629f));
  EXPECT_EQ(Vector3Half(Vector3{1.57f, 0, 0}).x(), 1.57f);
  // 400 is 40000 hundredths, too many for 16 bits; 40000 - 65536 = -25536, which reads as -255.36.
  EXPECT_EQ(Vector3Half(400, 0, 0).x(), -255.36f);

  half.SetX(1.5f);
  EXPECT_EQ(2 * half, Vector3Half(3, -1, 4));
  // Both sides lose the half hundredth: 150 / 4 and 0.375 each end up as 37.
  EXPECT_EQ(half / 4, Vector3Half(0.375f, -0.125f, 0.5f));
  EXPECT_EQ(half * Vector3Half(2, 2, 0), Vector3Half(3, -1, 0));
  EXPECT_EQ(half + Vector3Half::up() - Vector3Half::left(), Vector3Half(2.5f, 0.5f, 2));
  EXPECT_NE(half, Vector3Half(1.5f, -0.5f, 2.5f));
}

TEST(PackedVector3, WholeNumbersWrapAndTruncate) {
  static_assert(sizeof(Vector3Int8) == 3 && !std::is_convertible_v<Vector3Int8, Vector3Int16>);
  const Vector3Int16 vector(7, -7, 300);
  EXPECT_EQ(vector / 2, Vector3Int16(3, -3, 150));
  // Division by zero gives the zero vector instead of trapping.
  EXPECT_EQ(vector / 0, Vector3Int16::zero());
  EXPECT_EQ(vector * 0.5f, Vector3Int16(3, -3, 150));
  // 300 * 300 = 90000 wraps to 90000 - 65536 = 24464.
  EXPECT_EQ(vector * 300, Vector3Int16(2100, -2100, 24464));
  EXPECT_EQ(vector * vector, Vector3Int16(49, 49, 24464));

  // Narrowing is implicit and keeps the low byte, 300 - 256 = 44, whereas widening back needs an
  // explicit conversion.
  const Vector3Int8 narrow = vector;
  EXPECT_EQ(narrow.ToString(), "(7,-7,44)");
  EXPECT_EQ(Vector3Int16(narrow), Vector3Int16(7, -7, 44));
  EXPECT_EQ(Vector3Int8(127, 0, 0) + Vector3Int8::one(), Vector3Int8(-128, 1, 1));
  EXPECT_EQ(Vector3Int8(Vector3{-1.9f, 300, 0}), Vector3Int8(-1, 44, 0));
  EXPECT_THROW(narrow[3], OutOfRangeError);

  Vector3Int8 moved = Vector3Int8::right() + Vector3Int8::down();
  EXPECT_TRUE(moved.Equals({1, -1, 0}));
  moved.SetY(5);
  moved.SetZ(6);
  // The quotients 0.4, 2 and 2.4 are cut to 0, 2 and 2.
  EXPECT_EQ(moved / 2.5f, Vector3Int8(0, 2, 2));
}

TEST(Bits, FlagsAndMasks) {
  ByteBool flags(true, true, false, false, false, false, false, true);
  flags.SetVal1(false);
  // An index counts modulo 32 and positions above 7 are lost: 9 changes nothing, while 34 sets bit
  // 2. Reading agrees, as 33 finds bit 1 and -1 becomes 31, which is false.
  flags.Set(9, true);
  flags.Set(34, true);
  EXPECT_EQ(flags.val, 0b1000'0110);
  EXPECT_TRUE(flags.val2() && flags.val8() && flags[33] && !flags[9] && !flags[-1]);
  EXPECT_EQ(ByteBool(std::vector<bool>(40, true)).val, 255);
  EXPECT_EQ(ByteBool(std::vector{false, true}).val, 2);

  // 12 is binary 1100, and the lowest set bit counts.
  EXPECT_EQ(BitHelper::IndexOf(12), 2);
  EXPECT_EQ(BitHelper::IndexOf(0), -1);
  EXPECT_EQ(BitHelper::IndexOf(BitHelper::BITS[31]), 31);
  // One common bit is enough: 6 and 3 share only bit 1.
  EXPECT_TRUE(BitHelper::Has(LayerTarget(6), 3));
}

TEST(ByteBinary, SharesItsArray) {
  const auto bytes = std::make_shared<Bytes>(2);
  const ByteBinary binary = bytes;
  // Constness covers the handle, not the shared array, so the write shows up in bytes.
  binary[1] = 9;
  EXPECT_EQ(*bytes, (Bytes{0, 9}));
  EXPECT_THROW(binary[2], OutOfRangeError);
  EXPECT_THROW(ByteBinary().Length(), NullReferenceError);
}

TEST(Vector3Calculator, AveragesItsWindow) {
  Vector3Calculator calculator(2);
  // With a window of two the 100 drops out, leaving (1 + 3) / 2 = 2.
  for (const float x : {100.0f, 1.0f, 3.0f}) calculator.Push({x, 0, 0});
  EXPECT_EQ(calculator.Average(), (Vector3{2, 0, 0}));
}

using PosVector3Test = tests::EngineTest;

TEST_F(PosVector3Test, FollowsItsTargetWhileThatIsLive) {
  const auto parent = NewObject("Parent");
  const Ref<Transform> target = NewObject("Child", parent)->GetTransform();
  parent->GetTransform()->SetPosition({10, 0, 0});
  target->SetLocalPosition({1, 0, 0});

  PosVector3 place{.target = target};
  EXPECT_EQ(place.Position().x, 11);
  place.Set({5, 0, 0});
  EXPECT_EQ(place.Position().x, 5);
  // With true the local position is read, 1 instead of the world's 11.
  place.Set(target, true);
  EXPECT_EQ(place.Position().x, 1);
  DestroyImmediate(parent);
  // Destroying the parent takes the child with it, and the position set earlier serves as the
  // fallback.
  EXPECT_EQ(place.Position().x, 5);
}

}  // namespace
}  // namespace ZAvedureve
