/*
 * Pins down how a tab-separated row is read cell by cell, which input throws, and where the merrow
 * reader is more lenient than the io one.
 */
#include <gtest/gtest.h>

#include "park/util/EnumData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

TEST(StringArrayStreamTest, ReadsColumnsInOrder) {
  // Counted arrays use up several cells: 2, 10, 20 give {10, 20}, and 2, 1, 4, 0 give {{4}, {}}.
  // Then 1 reads as false, 0 as true, and 200 becomes 200 - 256 = -56.
  StringArrayStream row(u"7\t2\t10\t20\t-1\t2\t1\t4\t0\t1\t0\t200\t-1\t 12 \tname\r\r");
  EXPECT_EQ(row.GetInt(), 7);
  EXPECT_TRUE(row.GetIntArray().SequenceEqual({10, 20}));
  EXPECT_TRUE(row.GetIntArray().IsNull());
  const Array<Array<int>> nested = row.GetIntDoubleArray();
  EXPECT_EQ(nested[0][0], 4);
  EXPECT_EQ(nested[1].Length(), 0);
  EXPECT_FALSE(row.GetBool());
  EXPECT_TRUE(row.GetBool());
  EXPECT_EQ(row.GetByte(), -56);
  EXPECT_EQ(row.GetEnum<ChipType>(), ChipType::MAX_ID);
  EXPECT_EQ(row.GetShort(), 12);
  EXPECT_EQ(row.GetString(), u"name");
  EXPECT_EQ(row.GetString(), u"");
  EXPECT_THROW(row.GetInt(), Exception);
}

TEST(StringArrayStreamTest, RefusesMalformedCells) {
  for (const String& line :
       {String(u""), String(u"1.5"), String(u"0x10"), String(u"1\t-1"), String(u"2000000000\t1")}) {
    EXPECT_THROW(StringArrayStream(line).GetIntDoubleArray(), Exception) << line;
  }
}

TEST(StringArrayStreamTest, OnlyTheLenientReaderMakesUpTexts) {
  // The count promises three texts but only one follows, so the other two come out empty.
  EXPECT_TRUE(StringArrayStream(u"3\ta\r").GetStringArray().SequenceEqual({u"a", u"", u""}));
  io::StringArrayStream strict(u"a\r");
  EXPECT_EQ(strict.GetString(), u"a\r");
  EXPECT_THROW(strict.GetString(), Exception);
}

}  // namespace merrow
