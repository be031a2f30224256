/*
 * Pins down the edge cases of the park's collection, arithmetic and text helpers: what they give
 * for positions outside, absent items, null arrays, crossed bounds and sums that overflow.
 */
#include <gtest/gtest.h>

#include "park/util/Array2D.h"
#include "park/util/ArrayBuilder.h"
#include "park/util/Extensions.h"
#include "park/util/IntExtensions.h"
#include "park/util/MathUtil.h"
#include "park/util/MultiDictionary.h"
#include "park/util/Pools.h"
#include "park/util/TextExtensions.h"

namespace merrow {

TEST(CollectionsTest, AGridDoesNotWrapAtItsEdges) {
  Array2D<int> grid(3, 2, -1);
  // Taken as a flat index, column 3 of row 0 would be the first cell of row 1; the write must
  // vanish instead. The next one lands at 2 + 1 * 3 = 5, its third coordinate ignored.
  grid.Set({3, 0}, 5);
  grid.Set({2, 1, 7}, 6);
  EXPECT_EQ(grid.Get({-1, 1}), -1);
  EXPECT_EQ(List<int>::From(grid), (List<int>{0, 0, 0, 0, 0, 6}));
  EXPECT_THROW(Array2D<int>(1, -1), ArgumentException);
}

TEST(CollectionsTest, AKeysListIsLiveAndOutlastsItsValues) {
  MultiDictionary<int, int> map;
  for (const int value : {1, 2, 1}) map.Add(0, value);
  const auto held = map.TryGetValue(0);
  const List<int>& borrowed = map[0];
  // Many more keys go in while the reference is held, and the list that it refers to must stay
  // where it is.
  for (int key = 1; key < 100; ++key) map.Add(key, key);
  EXPECT_TRUE(map.Remove(0, 1));
  EXPECT_EQ(borrowed, (List<int>{2, 1}));
  // Taking a key's last value leaves the key in place; removing the key itself also empties the
  // list that is still held.
  EXPECT_TRUE(map.Remove(1, 1) && map.ContainsKey(1));
  EXPECT_TRUE(map.Remove(0) && held->IsEmpty());
  EXPECT_TRUE(map.GetOrEmpty(0).IsEmpty());
  EXPECT_THROW(map[0], KeyNotFoundException);
}

TEST(CollectionsTest, PoolsAndBuildersReuseTheirArrays) {
  const Array<int> first = Pools::RentIntArrayWith(7, 8);
  Pools::Return(first);
  // The returned array is handed out again, cleared on request. While it is out, the next rent
  // must give another.
  EXPECT_TRUE(Pools::RentIntArray(2, true) == first);
  EXPECT_EQ(first[1], 0);
  EXPECT_FALSE(Pools::RentIntArray(2, false) == first);

  ArrayBuilder<int> builder;
  for (int i = 0; i < builder.MAX_BUFFER_SIZE; ++i) builder.Append(i);
  EXPECT_THROW(builder.Append(0), Exception);
  EXPECT_THROW(builder.CopyArrayTo(first), ArgumentException);
  builder.Reset();
  builder.Append(4).CopyArrayTo(first);
  EXPECT_EQ(first[0], 4);
}

TEST(CollectionsTest, MovesStayInsideTheList) {
  using Ints = List<int>;
  // An item already at the end that it moves towards stays put. The 9 is not in the list, and
  // these moves insert it.
  const struct {
    void (*move)(Ints&, const int&);
    int item;
    Ints expected;
  } cases[] = {{IListExtension::MoveForward<int>, 1, {1, 2, 3}},  {IListExtension::MoveForward<int>, 3, {1, 3, 2}},
               {IListExtension::MoveBackward<int>, 3, {1, 2, 3}}, {IListExtension::MoveBackward<int>, 9, {9, 1, 2, 3}},
               {IListExtension::MoveLast<int>, 1, {2, 3, 1}},     {IListExtension::MoveLast<int>, 9, {1, 2, 9, 3}}};
  for (const auto& [move, item, expected] : cases) {
    Ints list{1, 2, 3};
    move(list, item);
    EXPECT_EQ(list, expected);
  }
}

TEST(CollectionsTest, LookupsAcceptNullAndAnyIndex) {
  EXPECT_EQ(IListExtension::GetValueOrDefault(Array<int>(), 0, 7), 7);
  EXPECT_FALSE(IListExtension::TryGetValue(List<int>{1}, -1));
  EXPECT_FALSE(NativeArrayExtension::TryGetValue(std::span<int>(), 0));
  EXPECT_EQ(IEnumerableExtension::RandomOrDefault(HashSet<int>(), 4), 4);
  Dictionary<int, int> map{{1, 2}};
  EXPECT_EQ(IDictionaryExtension::Pop(map, 1, -1), 2);
  EXPECT_EQ(IDictionaryExtension::Pop(map, 1, -1), -1);
}

TEST(CollectionsTest, AllocGivesEveryElementItsOwnObject) {
  using Box = SharedList<int>;
  const auto rows = ArrayExtension::Alloc(Array<Array<Ref<Box>>>{Array<Ref<Box>>(2), Array<Ref<Box>>(1)},
                                          [](int row, int column, Box& box) { box.Add(row * 10 + column); });
  const List<Ref<Object>> all{rows[0][0], rows[0][1], rows[1][0]};
  // The boxes hold 0, 1 and 10, so two pass; a box shared between places would hold more than one
  // number.
  EXPECT_EQ(IntExtensions::Count<Box>(all, [](const Ref<Box>& box) { return box->Count() == 1 && box->First() > 0; }),
            2);
}

TEST(CollectionsTest, ASumWrapsRoundAndAMissingArrayOfValuesIsAnError) {
  EXPECT_EQ(IntExtensions::Sum(List<int>{}), 0);
  EXPECT_EQ(IntExtensions::Sum(List<int>{INT32_MAX, 1}), INT32_MIN);
  // INT32_MIN - 1 wraps to INT32_MAX, and adding 5 wraps back to INT32_MIN + 4.
  EXPECT_EQ(IntExtensions::Sum(List<int>{INT32_MIN, -1, 5}), INT32_MIN + 4);
  EXPECT_THROW(IntExtensions::IsAny(3, Array<int>()), NullReferenceException);
}

TEST(CollectionsTest, TheClampsDifferWhenTheirBoundsCross) {
  // With 10 as the lower bound and 3 as the upper, the first clamp lets the upper win and the
  // second the lower.
  EXPECT_EQ(MathUtil::Clamp(5, 10, 3), 3);
  EXPECT_EQ(IntExtension::Clamp(5, 10, 3), 10);
}

TEST(TextExtensionsTest, FillsAndRecasesTexts) {
  // The doubled braces become single ones round the text {1}, which goes in as it is and is not
  // filled again.
  EXPECT_EQ(StringExtension::FormatWith(u"{1}{{{0}}}", {u"{1}", u"b"}), u"b{{1}}");
  EXPECT_THROW(StringExtension::FormatTo(u"a", u"{1}"), FormatException);
  EXPECT_EQ(StringExtension::SeparateUpperCase(u"AbCdE"), u"Ab Cd E");
  EXPECT_EQ(StringExtension::HeadToLowerCase(u"ABC"), u"aBC");

  XmlElement element;
  // F3 gives exactly three decimals, 0.0## at least one and at most three.
  XmlElementExtension::SetAttribute(element, u"x", 1.5f, u"F3");
  XmlElementExtension::SetAttribute(element, u"y", 10.f, u"0.0##");
  EXPECT_EQ(element.attributes.Values(), (List<String>{u"1.500", u"10.0"}));
}

}  // namespace merrow
