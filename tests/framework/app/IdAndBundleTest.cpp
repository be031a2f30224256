/*
 * Checks how an id is saved, restored and compared, and how a bundle parses a line of key=value
 * pairs.
 */
#include "framework/app/Bundle.h"
#include "framework/app/Id.h"
#include "framework/data/StreamUtil.h"
#include "support/HexBytes.h"

namespace velmo {
namespace {

TEST(IdTest, IsSavedWithItsNamesAndComparesByValue) {
  static constexpr Id X{7, u"n.A", u"X"};
  ByteArrayOutputStream out;
  X.Serialize(out);
  // A string is saved as a four-byte length and its bytes: the name, the type name, then the key
  // n.A.7; the bare number comes last.
  EXPECT_BYTES(out.ToByteArray(), "00000001 58  00000003 6E2E41  00000005 6E2E412E37  00000007");

  ByteArrayInputStream in(out.ToByteArray());
  Id read;
  read.Deserialize(in);
  EXPECT_EQ(read.ToString(), u"A.X(7)");
  EXPECT_EQ(read.Key().begin(), X.Key().begin());
  // Equality looks at the number alone, so Id(7) without names equals X.
  EXPECT_TRUE(read == X && Id(7) == X && Id::Empty == -1);
  EXPECT_EQ(Id(7, u"A").ToString(), u"Unknown(7)");
  EXPECT_EQ(Id::Empty.Key(), u"");
}

TEST(BundleTest, ReadsQuotedAndEscapedPairs) {
  const Bundle bundle(uR"(a=1, b = "x, y" , c=\"q\" d="say \"hi\"" a=12 last)");
  EXPECT_EQ(bundle.Keys(), (List<String>{u"a", u"b", u"c", u"d"}));
  // The later a=12 replaces the value 1 but the key keeps its first place, and the bare word at
  // the end is dropped.
  EXPECT_EQ(bundle.GetInt(u"a"), 12);
  EXPECT_EQ(bundle.GetString(u"b"), u"x, y");
  EXPECT_EQ(bundle.GetString(u"c"), u"\"q\"");
  EXPECT_EQ(bundle.GetString(u"d"), u"say \"hi\"");
  EXPECT_EQ(bundle.GetLong(u"b", 7), 7);
  EXPECT_THROW(bundle.GetInt(u"b"), Exception);
  // A default stands in for a value that is not a number, as in GetLong above, but an absent key
  // throws in spite of it.
  EXPECT_THROW(bundle.GetInt(u"absent", 5), KeyNotFoundException);
  EXPECT_TRUE(Bundle(u"").IsEmpty());
}

}  // namespace
}  // namespace velmo
