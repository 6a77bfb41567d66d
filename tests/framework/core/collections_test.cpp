/*
 * Checks the containers and pools that the framework uses to keep samples, link objects, reuse
 * storage and share arrays. Most tests follow one object through a fixed series of steps, and
 * later expectations rest on the state that earlier lines left. Pools are judged from outside, by
 * counting created objects, recording callbacks, or comparing the address and capacity of storage
 * that comes back.
 */
#include <deque>
#include <thread>

#include <gmock/gmock.h>

#include "framework/core/argument_obj.h"
#include "framework/core/average_calc.h"
#include "framework/core/collection_pool.h"
#include "framework/core/object_linked_list.h"
#include "framework/core/object_pool.h"
#include "framework/core/s_array.h"
#include "framework/core/tuple.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/near.h"

namespace ZAvedureve {

using platform::ArgumentError;
using platform::InvalidOperationError;
using platform::NotImplementedError;
using platform::NullReferenceError;
using platform::OutOfRangeError;
using platform::Quaternion;
using platform::ToText;
using platform::Vector2;
using platform::Vector3;

// So that every member is compiled.
template class ArithmeticAverageCalc<double>;
template class ArithmeticAverageCalc<Vector2>;
template struct SArray<int>;
template struct Tuple<int, int>;
template struct Tuple<int, int, int>;

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;
using tests::Near;

TEST(CircularList, KeepsTheNewestSamples) {
  AverageCalcFloat ring(3);
  EXPECT_EQ(ring.Average(), 0);
  for (const float sample : {1, 2}) ring.Push(sample);
  // The average divides by the samples held, two here, not by the capacity of three.
  EXPECT_EQ(std::tuple(ring[-1], ring.First(), ring.Average()), std::tuple(2, 1, 1.5));
  for (const float sample : {3, 4}) ring.Push(sample);
  // Pushing 3 and 4 drops the 1 and leaves 2, 3, 4. Index 0 is the oldest sample and -1 the
  // newest, so valid indexes run from -3 to 2.
  EXPECT_THAT((std::vector{ring[0], ring[2], ring[-1], ring[-3], ring.First(), ring.Last()}),
              ElementsAre(2, 4, 4, 2, 2, 4));
  EXPECT_EQ(ring.Sum(), 9);
  // Matches (4 - 2) / 3, the rise from oldest to newest over the three samples rather than over
  // the two steps between them.
  EXPECT_FLOAT_EQ(ring.ProgressiveAverage(), 2.0f / 3);
  EXPECT_THAT([&] { ring[-4]; },
              ThrowsMessage<OutOfRangeError>(StrEq("Index out of ranges : -4/3")));
  EXPECT_THROW(ring[3], OutOfRangeError);

  // Compared with the newest sample, 4, and refused. After Clear there is nothing to compare with,
  // so the 3 below is accepted.
  EXPECT_FALSE(ring.PushIfDiff(4));
  // Adds no sample, yet the count falls from three to two.
  ring.PushNull();
  EXPECT_EQ(ring.Count(), 2);
  ring.Clear();
  EXPECT_TRUE(ring.PushIfDiff(3));
  EXPECT_EQ(ring[0], 3);
  EXPECT_THROW(CircularList<int>(0), ArgumentError);
}

TEST(AverageCalc, CombinesVectorsAndRotations) {
  AverageCalcVector3 points(2);
  // The capacity is two, so {9, 9, 9} must have left no trace in the average.
  for (const Vector3 point : {Vector3{9, 9, 9}, {1, 2, 3}, {3, 2, 1}}) points.Push(point);
  EXPECT_EQ(points.Average(), (Vector3{2, 2, 2}));
  EXPECT_THROW(points.ProgressiveAverage(), NotImplementedError);

  const Quaternion a = Quaternion::FromEuler({90, 0, 0}), b = Quaternion::FromEuler({0, 90, 0});
  AverageCalcQuaternion turns(2);
  for (const Quaternion turn : {b, a, b}) turns.Push(turn);
  // The first b has been pushed out, and the sum multiplies from oldest to newest. The order
  // matters because rotations do not commute.
  EXPECT_TRUE(Near(turns.Sum(), a * b, 0.1f));
  turns.Push(Quaternion::Identity());
  // The window now holds b and the identity, so the average is half of b's 90 degrees about y.
  EXPECT_TRUE(Near(turns.Average(), Quaternion::FromEuler({0, 45, 0}), 0.1f));
}

// The links live in the element itself, which is why a node can belong to one list at a time and
// why adding it again throws.
struct Node : IObjectLinkedListNode<Node> {};

class LinkedList : public testing::Test {
 protected:
  LinkedList() {
    list.AddFirst(b);
    list.AddLast(c);
    list.AddFirst(a);
  }

  // Declared before the list, so the nodes are destroyed after it.
  Node a, b, c;
  ObjectLinkedList<Node> list;
};

TEST_F(LinkedList, RemovesFromTheMiddleAndBothEnds) {
  EXPECT_THAT(list.ToArray(), ElementsAre(&a, &b, &c));
  EXPECT_FALSE(ObjectLinkedList<Node>().Remove(b));
  EXPECT_TRUE(list.Remove(b));
  EXPECT_FALSE(list.Remove(b));
  // Removal joins the neighbours and also clears the node's own links and parent; that lets it be
  // added to a list again.
  EXPECT_TRUE(a.Next() == &c && c.Prev() == &a && !b.parent() && !b.Next() && !b.Prev());
  list.Remove(c);
  EXPECT_TRUE(list.Last() == &a && !a.Next());
  list.Remove(a);
  EXPECT_TRUE(!list.First() && !list.Last() && list.Count() == 0);
}

TEST_F(LinkedList, AWalkReachesWhatIsAddedAndEndsAtWhatIsRemoved) {
  Node d, e;
  std::vector<Node*> seen;
  // d is added at the end during the visit to c and is still reached. While visiting d, e is added
  // behind it and d is removed, which clears its links, so the walk stops there and never sees e.
  for (Node& node : list) {
    seen.push_back(&node);
    if (&node != &c && &node != &d) continue;
    list.Add(&node == &c ? d : e);
    if (&node == &d) list.Remove(d);
  }
  EXPECT_THAT(seen, ElementsAre(&a, &b, &c, &d));
}

TEST_F(LinkedList, OnlyADeepClearFreesTheElements) {
  EXPECT_THROW(list.Add(a), InvalidOperationError);
  std::vector<Node*> tooShort(3);
  // Three nodes do not fit into the two places left from index 1.
  EXPECT_THROW(list.CopyTo(tooShort, 1), OutOfRangeError);
  list.ClearDeep();
  EXPECT_FALSE(list.Contains(a) || list.Contains(c));
  list.Add(a);
  EXPECT_TRUE(list.ContainsDeep(a));
  list.Clear();
  // A plain Clear leaves the nodes marked as belonging to the list, and Contains goes by that
  // mark. ContainsDeep goes by what the list really holds.
  EXPECT_TRUE(list.Contains(a));
  EXPECT_FALSE(list.ContainsDeep(a));
}

TEST(ObjectPool, GrowsInBatchesAndWarns) {
  tests::LogCapture log;
  // A deque keeps its elements in place while growing at the end, so the raw pointers held by the
  // pool stay valid.
  std::deque<int> storage;
  DelegatePool<int, int*> pool;
  pool.onCreate = [&] { return &storage.emplace_back(); };
  pool.onTake = [](int& takes) { ++takes; };
  for (int taken = 0; taken < 10; ++taken) pool.Take();
  EXPECT_EQ(storage.size(), 10);
  EXPECT_THAT(log.Take(), IsEmpty());

  // The eleventh object is beyond what the pool creates without complaint: five more are made at
  // once, and a warning is logged.
  int* last = pool.Take();
  EXPECT_EQ(storage.size(), 15);
  EXPECT_THAT(log.Take(), ElementsAre("Warning|SLog|Object Pool Over Count. Upgrade "
                                      "InitializeCount. DelegatePool<int>"));
  EXPECT_FALSE(pool.Contains(*last));
  pool.Release(last);
  EXPECT_TRUE(pool.Contains(*last));
  // The count of 2 shows that the object just released comes out ahead of the four never taken,
  // whose count would become 1.
  EXPECT_EQ(*pool.Take(), 2);
  EXPECT_THROW(pool.Release(nullptr), NullReferenceError);
}

TEST(ObjectPool, DestroysWhatIsOverItsLimitAndStartsAnewAfterDisposal) {
  std::string steps;
  DelegatePool<int> pool;
  pool.initializeCount = 0;
  pool.maxCount = 2;
  EXPECT_THROW(pool.Push(1), NullReferenceError);
  pool.onCreate = [&] { return steps += 'c', std::make_unique<int>(); };
  pool.onRelease = [&](int&) { steps += 'r'; };
  pool.onDestroy = [&](int&) { steps += 'x'; };
  pool.onDispose = [&] { steps += '.'; };
  pool.Prepare();
  for (int released = 0; released < 5; ++released) pool.Release(std::make_unique<int>());
  pool.Dispose();
  pool.initializeCount = 2;
  pool.Take();
  // Three releases reach onRelease and the last two destroy their object without it. By the end of
  // Dispose all five are destroyed, and only then does onDispose run. The next Take fills the pool
  // again with the new initializeCount of two.
  EXPECT_EQ(steps, "rrrxxxxx.cc");
}

TEST(ObjectPool, NeverHandsOneObjectToTwoThreads) {
  ObjectPool<int> pool;
  pool.initializeCount = 1;
  // Declared after the pool, so the threads are joined before the pool is destroyed.
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      for (int round = 0; round < 2000; ++round) {
        auto holders = pool.Take();
        // The object counts its own holders: a second thread with the same object could see 2. The
        // count is taken back before Release, so the next holder starts from 0.
        EXPECT_EQ(++*holders, 1);
        --*holders;
        pool.Release(std::move(holders));
      }
    });
  }
}

TEST(ArrayPool, NeedsAnArrayType) {
  ArrayPool<int[]> pool;
  pool.arraySize = 4;
  EXPECT_EQ(pool.Take()->size(), 4);
  EXPECT_THAT([] { ArrayPool<int>(); },
              ThrowsMessage<ArgumentError>(StrEq("Array Type을 입력해야합니다.")));
}

using CollectionPools = tests::EngineTest;

TEST_F(CollectionPools, AListGoesBackOnceAndComesOutEmpty) {
  ListPoolHelper::ClearNull();
  const short* storage = nullptr;
  {
    PList<short> list = PLists::ToPList(std::vector<short>{1, 2, 3});
    storage = list.data();
    PList<short> moved = std::move(list);
    // The storage is given back early, and then both handles, one moved from and one released, are
    // destroyed. The pool must receive it once: of the two lists taken below, one has the old
    // storage and the other has none.
    ListPool<short>::Release(moved);
  }
  const PList<short> again = PLists::Take<short>(), fresh = PLists::Take<short>();
  EXPECT_THAT(again, IsEmpty());
  EXPECT_EQ(again.data(), storage);
  EXPECT_EQ(fresh.capacity(), 0);
}

TEST_F(CollectionPools, KeepsAtMostFifty) {
  std::vector<PList<char>> lists;
  for (int taken = 0; taken < 60; ++taken) lists.push_back(ListPool<char>::Take(std::string("x")));
  lists.clear();
  for (int taken = 0; taken < 60; ++taken) lists.push_back(ListPool<char>::Take());
  // Sixty lists with storage came back. Fifty were kept, and the other ten taken now are new, with
  // a capacity of 0.
  EXPECT_EQ(std::ranges::count_if(lists, [](auto& list) { return list.capacity() > 0; }), 50);
}

TEST_F(CollectionPools, ASceneUnloadDropsWhatIsIdleOrComesBackTooEarly) {
  using Maps = DictionaryPool<int, int>;
  PList<long> onLoan = ListPool<long>::Take(std::vector{1L});
  ListPool<long>::Take(std::vector{2L});
  Maps::Take().reserve(100);
  // The reserved map went back as soon as its temporary ended, and taking it again proves the
  // reuse that the load below must undo.
  EXPECT_GE(Maps::Take().bucket_count(), 100);

  LoadScene(R"({"objects": []})");
  // A list still on loan keeps its contents through the scene change.
  EXPECT_THAT(onLoan, ElementsAre(1));
  ListPoolHelper::Release(onLoan);
  ListPoolHelper::Clear();
  EXPECT_EQ(ListPool<long>::Take().capacity(), 0);
  EXPECT_LT(Maps::Take().bucket_count(), 100);
}

TEST(SArray, CopiesShareUntilOneIsEdited) {
  SArray<int> original = std::vector{1, 1, 2};
  const SArray<int> copy = original;
  // Reversing works in place, so the copy sees 2, 1, 1 as well. Remove(9) finds nothing and
  // therefore does not separate the two.
  original.Reverse();
  EXPECT_FALSE(original.Remove(9));
  EXPECT_EQ(original.array, copy.array);
  // A change of length gives the original an array of its own: 2, 5, 1, 1, then 6 and 7 at the
  // end, then the first 1 removed. The copy stays as it was.
  original.Insert(1, 5);
  original.AddRange({6, 7});
  EXPECT_TRUE(original.Remove(1));
  EXPECT_THAT(*original.array, ElementsAre(2, 5, 1, 6, 7));
  EXPECT_THAT(*copy.array, ElementsAre(2, 1, 1));
  EXPECT_EQ(copy.LastIndexOf(1), 2);

  const SArray<int*> nulls = std::vector<int*>(2);
  // An array whose elements are all null counts as "null or empty" although its length is two.
  EXPECT_TRUE(nulls.IsNullOrEmpty() && !nulls.IsEmpty() && !copy.IsNullOrEmpty());
  EXPECT_THROW(SArray<int>().Add(1), NullReferenceError);
}

TEST(SmallValues, TuplesCompareAndHoldersKnowWhetherTheyWereSet) {
  EXPECT_EQ(ToText(Tuple{1, true, 'c', 2L}), "(1, True, c, 2)");
  EXPECT_NE((Tuple{1, 2, 3}), (Tuple{1, 2, 4}));
  EXPECT_EQ((Tuple{1, 2}), (Tuple<int, int>(1, 2)));

  ArgumentObj<int> holder;
  EXPECT_FALSE(holder.HasValue());
  holder.SetValue(5);
  EXPECT_TRUE(holder.HasValue());
  holder.SetHasValue(false);
  // Clearing the flag hides nothing: the 5 can still be read until Clear resets the value.
  EXPECT_EQ(static_cast<int>(holder), 5);
  holder.Clear();
  EXPECT_EQ(holder.Value(), 0);
}

}  // namespace
}  // namespace ZAvedureve
