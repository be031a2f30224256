/*
 * Exercises the containers and array helpers on small literal inputs, where the expected contents
 * expose growth, spare slots and node reuse. Vectors and arrays act as handles here: an untyped
 * Vector made from a typed one shares its store, so changes made through one show in the other.
 * Null arrays, empty arrays and bad positions have their own results or exception types, and the
 * tests pin those down too.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/base/ArrayUtil.h"
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/EnumArray.h"
#include "framework/base/FastLinkedList.h"
#include "framework/base/FastVector.h"
#include "framework/base/JInteger.h"
#include "framework/base/JRandom.h"
#include "framework/base/Vector.h"
#include "framework/data/Rect.h"

namespace velmo {
namespace {

using Ints = Array<int>;

TEST(VectorTest, GrowsSearchesAndRefusesBadPositions) {
  Vector<int> vector;
  EXPECT_EQ(vector.LastElement(), 0);
  for (const int value : {5, 6, 5, 7, 8}) vector.Add(value);
  EXPECT_EQ(vector.Capacity(), 8);
  EXPECT_EQ(vector.IndexOf(5, 1), 2);
  EXPECT_EQ(vector.LastIndexOf(5, 1), 0);
  // Position 6 lies beyond the five elements, so the insertion is refused.
  EXPECT_THROW(vector.Add(6, 0), IndexOutOfRangeException);
  // Only the first 5 goes, leaving 6, 5, 7, 8; growing to five then pads with 0.
  vector.RemoveElement(5);
  vector.SetSize(5);
  EXPECT_TRUE(vector.ToArray().SequenceEqual({6, 5, 7, 8, 0}));
  // A negative size throws, but the elements are gone by then, so a caller that catches this is
  // left with an empty vector.
  EXPECT_THROW(vector.SetSize(-1), IndexOutOfRangeException);
  EXPECT_TRUE(vector.IsEmpty());
}

// Adding through the untyped view does not check the element type. The mismatch surfaces only when
// the typed side reads: null cannot become an int, and a plain Object is no boxed int.
TEST(VectorTest, UntypedViewSharesTheStore) {
  Vector<int> typed;
  Vector<> untyped = typed;
  untyped.Add(New<JInteger>(4));
  untyped.Add(nullptr);
  untyped.Add(New<Object>());
  EXPECT_TRUE(typed == untyped);
  EXPECT_FALSE(typed == Vector<int>());
  EXPECT_EQ(typed.ElementAt(0), 4);
  EXPECT_THROW(typed.ElementAt(1), NullReferenceException);
  EXPECT_THROW(typed.ElementAt(2), InvalidCastException);
}

TEST(VectorTest, ChangeEndsAWalk) {
  Vector<String> vector;
  vector.Add(u"a");
  vector.Add(nullptr);
  // A null string joins as empty text, hence the trailing comma.
  EXPECT_EQ(String::Join(u",", vector), u"a,");
  auto walk = vector.GetEnumerator();
  ASSERT_TRUE(walk.MoveNext());
  vector.Set(u"b", 1);
  // Replacing an element counts as a change even though the size stays the same. The walk throws
  // once and is then over, so the next call returns false.
  EXPECT_THROW(walk.MoveNext(), InvalidOperationException);
  EXPECT_FALSE(walk.MoveNext());
  EXPECT_THROW(VList<int>().FirstElement(), IndexOutOfRangeException);
}

TEST(FastVectorTest, SpareSlotsKeepTheirElements) {
  FastVector<int> vector;
  for (const int value : {1, 3, 4}) vector.Add(value);
  vector.InsertElementAt(2, 1);
  vector.RemoveElementAt(0);
  EXPECT_EQ(String::Join(u"", vector), u"234");
  // Removing shifts the rest left and leaves the old last 4 in the spare slot. SetSize(5) must
  // overwrite that leftover with 0 before the slot counts as an element again.
  EXPECT_TRUE(vector.elementData.SequenceEqual({2, 3, 4, 4}));
  vector.SetSize(5);
  EXPECT_TRUE(vector.elementData.SequenceEqual({2, 3, 4, 0, 0}));
  vector.RemoveAllElementsKeep();
  // FirstElement reads slot 0 without regard to the count, so it still yields 2 here, whereas
  // LastElement fails on an empty vector. Once RemoveAllElements has run, FirstElement fails as
  // well, this time on a null reference.
  EXPECT_EQ(vector.FirstElement(), 2);
  EXPECT_THROW(vector.LastElement(), IndexOutOfRangeException);
  vector.RemoveAllElements();
  EXPECT_THROW(vector.FirstElement(), NullReferenceException);
}

TEST(FastVectorTest, FastSearchesGoByIdentity) {
  FastVector<> vector;
  vector.Add(New<JInteger>(1));
  EXPECT_FALSE(vector.RemoveElementFast(New<JInteger>(1)));
  EXPECT_TRUE(vector.RemoveElement(New<JInteger>(1)));
}

TEST(FastLinkedListTest, LinksAndReusesNodes) {
  FastLinkedList<int> list;
  auto* three = list.AddAfter(nullptr, 3);
  auto* five = list.AddAfter(three, 5);
  list.AddBefore(three, 5);
  EXPECT_EQ(list.Find(5), list.First);
  EXPECT_EQ(list.FindLast(5), five);
  list.Remove(three);
  EXPECT_EQ(list.First->Next, five);
  // The list is 5, 5 at this point, and the node freed by Remove comes back holding 7. A node
  // pointer kept after removal may therefore turn up elsewhere with another value.
  EXPECT_EQ(list.AddLast(7), three);
  for (int i = 0; i < 100; ++i) list.AddFirst(i);
  list.RemoveLast();
  EXPECT_EQ(list.Last, five);
  // Two fives, the 7 and 100 additions make 103, less the 7 just removed. Its node is the next one
  // handed out, even after Clear.
  EXPECT_EQ(list.Count(), 102);
  list.Clear();
  EXPECT_EQ(list.AddFirst(1), three);
}

TEST(ArrayUtilTest, BuildersAndExtremes) {
  const Ints source{5, 7, 7};
  EXPECT_TRUE(ArrayUtil::Insert(source, 1, 6).SequenceEqual({5, 6, 7, 7}));
  EXPECT_TRUE(ArrayUtil::Remove(source, 0).SequenceEqual({7, 7}));
  EXPECT_TRUE(ArrayUtil::Expand(source, 4).SequenceEqual({5, 7, 7, 0}));
  // A null array stays null when added to, and it does not equal an empty one.
  EXPECT_EQ(ArrayUtil::Add(Ints(), 1), nullptr);
  EXPECT_FALSE(ArrayUtil::Equals(Ints(), Ints::Empty()));
  EXPECT_TRUE(ArrayUtil::GetHighIndices(source).SequenceEqual({1, 2}));
  EXPECT_EQ(ArrayUtil::GetLowIndex(Ints::Empty()), -1);
  EXPECT_EQ(ArrayUtil::MakeArray<Array<Ints>>({2, 3})[1].Length(), 3);
  EXPECT_EQ(ArrayUtil::MakeArray<Array<Ints>>({2})[1], nullptr);
  EXPECT_EQ(ArrayUtil::Search(source, 7, 2, -1), 2);
  // The key may have another type than the elements: 3.5 doubled is 7, first found at index 1.
  EXPECT_EQ(ArrayUtil::Search(source, 3.5, [](int x, double half) { return x == half * 2; }), 1);
  EXPECT_EQ(ArrayUtil::Search(Ints(), 7), -1);
}

TEST(ArrayUtilTest, SortIsStableAndQuickSortHasItsOwnOrder) {
  const auto byTens = [](int x, int y) { return x / 10 - y / 10; };
  List<int> stable{31, 10, 32, 20};
  ArrayUtil::Sort(stable, byTens);
  EXPECT_EQ(stable, (List<int>{10, 20, 31, 32}));
  List<int> quick{31, 10, 32, 20};
  List<int> beside{0, 1, 2, 3};
  // The callback has to do the swapping itself, which lets a second list follow along. Here beside
  // ends as the original indices of the sorted values: 10 came from 1, 20 from 3, 32 from 2 and 31
  // from 0.
  ArrayUtil::QuickSort(quick, byTens, [&](int x, int y) {
    ArrayUtil::Change(quick, x, y);
    ArrayUtil::Change(beside, x, y);
  });
  EXPECT_EQ(quick, (List<int>{10, 20, 32, 31}));
  EXPECT_EQ(beside, (List<int>{1, 3, 2, 0}));
}

TEST(ArrayUtilTest, NaturalOrder) {
  JRandom random(1);
  List<int> numbers;
  for (int i = 0; i < 300; ++i) numbers.Add(random.NextInt(40));
  List<int> expected = numbers;
  // Sorting starts at index 2, so the first two numbers must stay where they are.
  std::ranges::sort(expected.Span().subspan(2));
  ArrayUtil::QuickSort(numbers, 2);
  EXPECT_EQ(numbers, expected);

  const Array<String> texts{u"B", nullptr, u"a"};
  ArrayUtil::Sort(texts);
  // Null sorts first, and a comes before B although its character code is higher.
  EXPECT_TRUE(texts.SequenceEqual({nullptr, u"a", u"B"}));
  EXPECT_THROW(ArrayUtil::Sort(Array<Rect>(2)), Exception);
  // A comparison that never gives a consistent answer ends in an exception.
  EXPECT_THROW(ArrayUtil::QuickSort(numbers, [](int, int) { return 1; }), InvalidOperationException);
}

TEST(ArrayUtilTest, PlainObjectsSortByTheirBoxedValues) {
  Vector<int> typed;
  for (const int value : {3, 1, 2}) typed.Add(value);
  Vector<> untyped = typed;
  ArrayUtil::QuickSort(untyped);
  EXPECT_TRUE(typed.ToArray().SequenceEqual({1, 2, 3}));
  EXPECT_EQ(ArrayUtil::Search(untyped, New<JInteger>(3)), 2);

  untyped.InsertElementAt(New<Object>(), 0);
  try {
    // The order is taken from the element at index 0 even though sorting starts at 1, so the plain
    // Object there is enough to make it fail.
    ArrayUtil::Sort(untyped, 1, -1);
    ADD_FAILURE() << "A first element without an order was sorted by";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"比較メソッドを指定してください。");
  }
  untyped.SetElementAt(New<JInteger>(4), 0);
  // A boxed 64-bit integer does not compare with boxed ints, even where the numbers could be
  // ordered.
  untyped.Add(New<Boxed<int64_t>>(0));
  EXPECT_THROW(ArrayUtil::Sort(untyped), ArgumentException);
}

TEST(ArrayUtilTest, TrimArea) {
  // The function returns true for cells that may be trimmed. Only (1,1) and (2,2) remain here, and
  // they set the bounds; if nothing remains, the result is still Rect(0, 0, 1, 1).
  EXPECT_EQ(ArrayUtil::GetTrimArea(4, 3, [](int x, int y) { return x != y || x == 0; }), Rect(1, 1, 2, 2));
  EXPECT_EQ(ArrayUtil::GetTrimArea(4, 3, [](int, int) { return true; }), Rect(0, 0, 1, 1));
}

// The values start below zero, skip 1 and are listed out of numeric order. Indexing goes by the
// numeric value, so Unset, being -1, has no slot.
enum class Gapped { Unset = -1, First = 0, Last = 2 };
constexpr auto EnumValues(Gapped) { return std::array{Gapped::Last, Gapped::Unset, Gapped::First}; }

TEST(EnumArrayTest, StoredFormToleratesOtherLengths) {
  EnumInts<Gapped> numbers(Ints{7, -1, 0, 9});
  ByteArrayOutputStream out;
  numbers.Serialize(out);
  // The form is a big-endian count followed by the values; the surplus 9 was dropped on
  // construction.
  EXPECT_TRUE(out.ToByteArray().SequenceEqual({0, 0, 0, 3, 0, 0, 0, 7, 255, 255, 255, 255, 0, 0, 0, 0}));
  ByteArrayInputStream shorter(Bytes{0, 0, 0, 1, 0, 0, 0, 5});
  numbers.Deserialize(shorter);
  // Only the one stored value is replaced, and the other slots keep what they held.
  EXPECT_EQ(String::Join(u",", numbers.Clone()), u"5,-1,0");
  EXPECT_THROW(numbers[Gapped::Unset], IndexOutOfRangeException);

  out.Reset();
  EnumStrs<Gapped>(AdoptStorage(), {u"a", nullptr, u"c", u"d"}).Serialize(out);
  ByteArrayInputStream longer(out.ToByteArray());
  EnumStrs<Gapped> texts;
  texts.Deserialize(longer);
  EXPECT_TRUE(texts.ToArray().SequenceEqual({u"a", nullptr, u"c"}));
  // The surplus fourth string must still be consumed, or whatever follows in the stream would be
  // read from the wrong place.
  EXPECT_EQ(longer.Available(), 0);
}

}  // namespace
}  // namespace velmo
