/*
 * Checks that a text keeps its id while texts under another tag are cleared and the table is saved
 * and loaded, and that malformed data either throws or is passed over row by row.
 */
#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/JarInflater.h"
#include "framework/text/TextTable.h"
#include "support/LanguageFixture.h"

namespace velmo {
namespace {

class TextTables : public LanguageFixture {
 protected:
  // The table is static, so texts from an earlier test could still hold ids; the USERHEAD + 1
  // expected below counts on this fresh start.
  TextTables() { Read(Bytes::Empty()); }

  static void Read(const Bytes& bytes) {
    ByteArrayInputStream stream(bytes);
    TextTable::Deserialize(stream);
  }
};

TEST_F(TextTables, IdsSurviveClearingAndSaving) {
  TextTable::SetTag(u"old");
  const int cleared = TextTable::Regist(u"hello");
  TextTable::SetTag(u"");
  const int kept = TextTable::Regist(u"hello");
  EXPECT_EQ(kept, TextTable::USERHEAD + 1);
  EXPECT_EQ(TextTable::Regist(u"hello"), kept);
  TextTable::SetTag(u"old");
  TextTable::Clear();
  TextTable::SetTag(u"");

  ByteArrayOutputStream saved;
  TextTable::Serialize(saved);
  Read(saved.ToByteArray());
  EXPECT_EQ(TextTable::Get(kept), u"hello");
  EXPECT_TRUE(TextTable::Get(cleared).IsNull());
  EXPECT_EQ(TextTable::Regist(u"new"), cleared);
}

TEST_F(TextTables, DamagedInputIsRefusedOrSkipped) {
  for (const uint8_t top : {0x7F, 0xFF})
    EXPECT_THROW(Read({0, 0, 0, 1, top, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}), Exception);
  EXPECT_THROW(Read({0, 0, 0, 1, 0, 0}), Exception);

  // Only a row's first two tabs split it, so the text of 2 keeps its later tab, and its written \n
  // becomes a line break. The row for 1 lacks a field and registers nothing.
  JarInflater jar(ToBytes(Container({{"strtbl.txt", "2\tt\ta\\nb\tc\nx\tt\tbad\n1\tbad\n-4\tt\tbad"}})));
  TextTable::Load(jar);
  EXPECT_EQ(TextTable::Get(2), u"a\nb\tc");
  EXPECT_TRUE(TextTable::Get(1).IsNull());
}

}  // namespace
}  // namespace velmo
