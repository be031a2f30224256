/*
 * Pins the byte format that SaveOrLoad writes and reads through a single Set call, and what a read
 * leaves in a value that already holds something. The stream passed to the constructor decides the
 * direction: over an output stream Set writes its argument, over an input stream it overwrites it.
 * Small helpers turn values into bytes and back, and the tests compare them with literal bytes.
 * The State tests cover its update counter and first-pass mark, then its round trip through the
 * same class.
 */
#include <gtest/gtest.h>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "support/HexBytes.h"
#include "framework/base/VelmoException.h"
#include "ui/widgets/SaveOrLoad.h"
#include "ui/widgets/State.h"

namespace merrow {
namespace {

enum class Step { Idle, Open, Shut = 5 };

std::vector<int> Items(const Array<int>& values) { return {values.begin(), values.end()}; }

template <class T>
std::string Written(T value) {
  ByteArrayOutputStream out;
  SaveOrLoad stream(out);
  stream.Set(value);
  return ToHex(out.ToByteArray());
}

template <class T>
void ReadInto(const std::string& hex, T& value) {
  ByteArrayInputStream in(FromHex(hex));
  SaveOrLoad stream(in);
  stream.Set(value);
}

TEST(SaveOrLoadTest, StoresEachKindInItsByteForm) {
  // An enum is stored as its number in four bytes, so Shut gives 5 and not its position, 2.
  EXPECT_EQ(Written(Step::Shut), "00 00 00 05");
  EXPECT_EQ(Written(Dictionary<Step, bool>()), "00 00 00 00");
  // The count comes first, then each key directly before its value: one entry, key 3, value 7.
  EXPECT_EQ(Written(Dictionary<int, int>{{3, 7}}), "00 00 00 01 00 00 00 03 00 00 00 07");
  EXPECT_EQ(Written(Dictionary<int, int64_t>{{1, 2}}), "00 00 00 01 00 00 00 01 00 00 00 00 00 00 00 02");
  EXPECT_EQ(Written(List<Step>{Step::Open, Step::Shut}), "00 00 00 02 00 00 00 01 00 00 00 05");
  // A plain Object adds no bytes of its own, so three of them leave just the count.
  EXPECT_EQ(Written(List<Ref<Object>>{New<Object>(), New<Object>(), New<Object>()}), "00 00 00 03");
  EXPECT_EQ(Written(Array<Array<int>>{Array<int>{4, 9}, Array<int>()}),
            "00 00 00 02 00 00 00 02 00 00 00 04 00 00 00 09 00 00 00 00");
}

TEST(SaveOrLoadTest, ReadingKeepsWhatTheStreamDoesNotName) {
  Dictionary<int, bool> flags{{1, true}};
  // One entry, key 2 with the value false. Key 1 is not in the stream and survives, as a
  // dictionary is merged into, not cleared.
  ReadInto("00 00 00 01 00 00 00 02 00", flags);
  EXPECT_EQ(flags.Count(), 2);
  EXPECT_TRUE(flags[1]);
  EXPECT_FALSE(flags[2]);

  // An array that is long enough is kept, and its further elements too; a short one is replaced.
  Array<int> longEnough{1, 1, 1, 1, 1};
  // A second handle on the same storage: it still equals the array after the read only if the
  // elements were overwritten in place.
  const Array<int> kept = longEnough;
  ReadInto("00 00 00 02 00 00 00 08 00 00 00 09", longEnough);
  EXPECT_EQ(longEnough, kept);
  EXPECT_EQ(Items(longEnough), (std::vector{8, 9, 1, 1, 1}));
  Array<int> tooShort{1};
  ReadInto("00 00 00 02 00 00 00 08 00 00 00 09", tooShort);
  EXPECT_EQ(Items(tooShort), (std::vector{8, 9}));

  // So are the rows of a jagged array, and the rows past the stored ones.
  Array<Array<int>> rows{Array<int>{1, 1, 1}, Array<int>{1}, Array<int>{6}};
  const Array<int> firstRow = rows[0];
  ReadInto("00 00 00 02 00 00 00 01 00 00 00 04 00 00 00 02 00 00 00 05 00 00 00 07", rows);
  ASSERT_EQ(rows.Length(), 3);
  EXPECT_EQ(rows[0], firstRow);
  EXPECT_EQ(Items(rows[0]), (std::vector{4, 1, 1}));
  EXPECT_EQ(Items(rows[1]), (std::vector{5, 7}));
  EXPECT_EQ(Items(rows[2]), (std::vector{6}));

  List<Ref<Object>> objects;
  ReadInto("00 00 00 03", objects);
  EXPECT_EQ(objects.Count(), 3);
}

TEST(SaveOrLoadTest, ACountLongerThanTheStreamIsDamage) {
  List<int> numbers;
  // The count promises nine numbers and only one follows.
  EXPECT_THROW(ReadInto("00 00 00 09 00 00 00 01", numbers), EOFException);
}

TEST(StateTest, CountsItsUpdatesAndReportsItsFirstPass) {
  State<Step> state;
  EXPECT_TRUE(state.Update());  // With no limit the first update reaches it.
  state.Set(Step::Open);
  // Braces evaluate from left to right, so the three waits count 1, 2 and 3 in order, and the
  // third reaches the limit.
  EXPECT_EQ((List<bool>{state.Wait(3), state.Wait(3), state.Wait(3)}), (List<bool>{false, false, true}));
  // With false the first pass is only looked at; with true it is also used up, so the next call
  // answers false.
  EXPECT_TRUE(state.IsInit(false));
  EXPECT_TRUE(state.IsInit(true));
  EXPECT_FALSE(state.IsInit(true));
  // Setting the state it already has still restarts the counter and the first pass.
  state.Set(Step::Open);
  EXPECT_EQ(state.counter_, 0);
  EXPECT_TRUE(state.IsInit(true));
}

TEST(StateTest, ComesBackWholeFromAStream) {
  State<Step> saved(Step::Shut);
  saved.counterMax_ = 30;
  saved.Wait(99);
  saved.IsInit(true);
  ByteArrayOutputStream out;
  SaveOrLoad writer(out);
  saved.SaveOrLoad(writer);
  // State 5, a zero byte for the used first pass, counter 1, then limit 30 (0x1E): Wait(99)
  // counted once and left the stored limit alone.
  EXPECT_EQ(ToHex(out.ToByteArray()), "00 00 00 05 00 00 00 00 01 00 00 00 1E");

  State<Step> loaded;
  ByteArrayInputStream in(out.ToByteArray());
  SaveOrLoad reader(in);
  loaded.SaveOrLoad(reader);
  EXPECT_EQ(loaded.Get(), Step::Shut);
  EXPECT_EQ(loaded.counter_, 1);
  EXPECT_EQ(loaded.counterMax_, 30);
  EXPECT_FALSE(loaded.IsInit(false));
}

template <class Write>
std::vector<uint8_t> BytesOf(Write write) {
  ByteArrayOutputStream out;
  SaveOrLoad stream(out);
  write(stream);
  const Bytes bytes = out.ToByteArray();
  return {bytes.begin(), bytes.end()};
}

Bytes Raw(std::initializer_list<uint8_t> bytes) {
  Bytes raw(static_cast<int>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), raw.begin());
  return raw;
}

TEST(SaveOrLoadTest, ValuesAreWrittenBigEndianWithNullAndEmptyAsCounts) {
  int one = 1;
  bool yes = true;
  String a = u"a", none = nullptr;
  Array<int> noArray;
  List<int> empty;
  // A null string has the length -1, four FF bytes, but an unset array writes 0 just as an empty
  // list does.
  EXPECT_EQ(BytesOf([&](SaveOrLoad& s) {
              s.Set(one);
              s.Set(yes);
              s.Set(a);
              s.Set(none);
              s.Set(noArray);
              s.Set(empty);
            }),
            (std::vector<uint8_t>{0, 0, 0, 1, 1, 0, 0, 0, 1, 0x61, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(SaveOrLoadTest, ReadingReusesLongArraysReplacesShortOnesAndEmptiesLists) {
  const Bytes twoInts = Raw({0, 0, 0, 2, 0, 0, 0, 7, 0, 0, 0, 8});
  struct Case {
    Array<int> before;
    std::vector<int> after;
  };
  for (Case c : {Case{Array<int>{1, 2, 3, 4, 5}, {7, 8, 3, 4, 5}}, Case{nullptr, {7, 8}}, Case{Array<int>{1}, {7, 8}}}) {
    ByteArrayInputStream in(twoInts);
    SaveOrLoad(in).Set(c.before);
    EXPECT_EQ(std::vector<int>(c.before.begin(), c.before.end()), c.after);
  }

  List<int> list;
  list.Add(9);
  String text = u"kept";
  ByteArrayInputStream in(Raw({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2}));
  SaveOrLoad stream(in);
  // Unlike a dictionary, a list loses its old elements: the stored count 0 removes the 9.
  stream.Set(list);
  stream.Set(text);
  bool two = true;
  stream.Set(two);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_TRUE(text.IsNull());
  EXPECT_FALSE(two) << "only the byte 1 reads as true";
}

TEST(SaveOrLoadTest, AShortStreamEndsWithAnEndOfStreamAndKeepsWhatWasRead) {
  Array<int> values{4, 5};
  ByteArrayInputStream in(Raw({0, 0, 0, 3, 0, 0, 0, 1}));
  // Three elements don't fit in two, so a new array is in place before the data ends, and the
  // failed read does not restore the old one.
  EXPECT_THROW(SaveOrLoad(in).Set(values), EOFException);
  ASSERT_EQ(values.Length(), 3);
  EXPECT_EQ(values[0], 1);
}

}  // namespace
}  // namespace merrow
