#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/base/VelmoException.h"
#include "ui/widgets/SaveOrLoad.h"

#include <gtest/gtest.h>

namespace merrow {
namespace {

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
  EXPECT_THROW(SaveOrLoad(in).Set(values), EOFException);
  ASSERT_EQ(values.Length(), 3);
  EXPECT_EQ(values[0], 1);
}

}  // namespace
}  // namespace merrow
