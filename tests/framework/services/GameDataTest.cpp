/*
 * Checks how game data is described and stored, without a server. GameDataRecord collects the
 * columns to read or write and can be turned into bytes and back, while VelmoBase decides a
 * column's type from its name and puts values and conditions into the form the database takes.
 * That type governs the rest: texts are quoted, numbers are left alone and data may be compressed.
 */
#include <gtest/gtest.h>

#include "framework/base/ByteArrayInputStream.h"
#include "framework/base/ByteArrayOutputStream.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/GameDataRecord.h"
#include "framework/services/VelmoBase.h"
#include "support/HexBytes.h"

namespace velmo {
namespace {

TEST(GameDataRecordTest, AListGivesReadAndWriteColumnsAndValuesKeepTheirBlanks) {
  GameDataRecord record(1, 2, false);
  // An item with '=' is a value to write, one without it a column to read. Blanks are trimmed from
  // names but kept in values, so c holds " x".
  record.AddList(u"a, b=1,c= x");
  const List<GameDataRecord::Data>& columns = record.Columns();
  ASSERT_EQ(columns.Count(), 3);
  EXPECT_FALSE(columns[0].toset_);
  EXPECT_EQ(columns[0].name_, u"a");
  EXPECT_EQ(record.GetString(u"b"), u"1");
  EXPECT_EQ(record.GetString(u"c"), u" x");

  record.Add(u"a");
  record.Add(u"b", u"2");
  // Adding a known name changes its column instead of appending another.
  EXPECT_EQ(record.Columns().Count(), 3);
  EXPECT_EQ(record.GetInteger(u"b"), 2);
  // A missing column gives the smallest number of the type, whereas a text that is no number
  // throws.
  EXPECT_EQ(record.GetInteger(u"none"), INT32_MIN);
  EXPECT_EQ(record.GetValue(u"none"), INT64_MIN);
  record.Add(u"c", u"no number");
  EXPECT_THROW(record.GetInteger(u"c"), Exception);
}

TEST(GameDataRecordTest, AReceivedValueWinsOverTheOneSet) {
  GameDataRecord record(1, 2, true);
  record.Add(u"v0");
  record.Add(u"v0", int64_t(5));
  EXPECT_EQ(record.GetString(u"v0"), u"5");
  // From here on the received 9 hides the 5 that was set.
  record.Acquire(u"v0", AsBytes("9"));
  EXPECT_EQ(record.GetValue(u"v0"), 9);
  int found = 0;
  EXPECT_FALSE(record.TryGetInteger(u"v1", found, 77));
  // On failure the output takes the fallback passed in.
  EXPECT_EQ(found, 77);
}

TEST(GameDataRecordTest, CopiesKeepOneKindAndTheLocalFormRoundTrips) {
  GameDataRecord record(3, 4, false);
  record.SetUserId(8);
  record.AddList(u"r.x,x=1,y.z=2");
  const Ref<GameDataRecord> writes = record.Copy(true);
  // Only x is copied as a write: r.x has no value, and y.z, though it has one, has a dot in its
  // name.
  ASSERT_EQ(writes->Columns().Count(), 1);
  EXPECT_EQ(writes->Columns()[0].name_, u"x");
  // Copy drops the user id, and Clone keeps it.
  EXPECT_EQ(writes->GetUserId(), -1);
  EXPECT_EQ(record.Copy(false)->Columns()[0].name_, u"r.x");
  EXPECT_EQ(record.Clone()->GetUserId(), 8);

  ByteArrayOutputStream os;
  record.Serialize(os);
  GameDataRecord read;
  ByteArrayInputStream stream(os.ToByteArray());
  read.Deserialize(stream);
  EXPECT_EQ(read.ToString(), record.ToString());
  EXPECT_TRUE(read.IsInsert());
  EXPECT_THROW(
      {
        ByteArrayInputStream cut(Bytes::From(std::span(os.ToByteArray().Data(), 10)));
        read.Deserialize(cut);
      },
      Exception);
}

TEST(GameDataTest, ColumnsAreTypedByName) {
  // A letter and a digit decide the type, with blanks around the name ignored: s3 is text, but sx,
  // without a digit, is a number. Names such as str and login are texts all the same.
  const std::pair<const char16_t*, int> cases[] = {
      {u"s0", VelmoBase::COLUMN_TEXT},   {u" s3 ", VelmoBase::COLUMN_TEXT}, {u"s12_name", VelmoBase::COLUMN_TEXT},
      {u"str", VelmoBase::COLUMN_TEXT},  {u"login", VelmoBase::COLUMN_TEXT}, {u"d1", VelmoBase::COLUMN_DATA},
      {u"dat_x", VelmoBase::COLUMN_DATA}, {u"v0", VelmoBase::COLUMN_NUMBER}, {u"friendid", VelmoBase::COLUMN_NUMBER},
      {u"sx", VelmoBase::COLUMN_NUMBER},
  };
  for (const auto& [column, type] : cases) {
    EXPECT_EQ(VelmoBase::GetColumnType(VelmoBase::TABLE_GAMEDATA, String(std::u16string_view(column))), type)
        << String(std::u16string_view(column)).ToUtf8();
  }
  EXPECT_EQ(VelmoBase::GetColumnType(VelmoBase::TABLE_USER, u"name"), VelmoBase::COLUMN_TEXT);
  EXPECT_EQ(VelmoBase::GetColumnType(VelmoBase::TABLE_USER, u"id"), VelmoBase::COLUMN_UNKNOWN);
  // Without a table no type can be told, even for a name that is known elsewhere.
  EXPECT_EQ(VelmoBase::GetColumnType(nullptr, u"s0"), VelmoBase::COLUMN_UNKNOWN);
}

TEST(GameDataTest, StoredFormsQuoteTextsAndCompressDataThatShrinks) {
  const String table = VelmoBase::TABLE_GAMEDATA;
  // A text is trimmed, its quotes are doubled and it is put in quotes.
  EXPECT_EQ(AsText(VelmoBase::ToDBValue(table, u"s0", AsBytes(" O'Neil "))), "'O''Neil'");
  // This call must reach the database as an expression, so it is neither quoted nor trimmed.
  EXPECT_EQ(AsText(VelmoBase::ToDBValue(table, u"s0", AsBytes(" CURRENT_TIMESTAMP() "))), " CURRENT_TIMESTAMP() ");
  EXPECT_EQ(AsText(VelmoBase::ToDBValue(table, u"v0", AsBytes("5"))), "5");

  const Bytes small = AsBytes("ab");
  const Bytes plain = VelmoBase::ToDBValue(table, u"d0", small);
  // The first byte tells how the data is kept: 0 for plain, 1 for compressed. Two bytes would not
  // shrink, so they stay plain.
  EXPECT_EQ(ToHex(plain), "00 61 62");
  EXPECT_EQ(AsText(VelmoBase::FromDBValue(table, u"d0", plain)), "ab");

  const Bytes repeated = AsBytes(std::string(400, 'z'));
  const Bytes packed = VelmoBase::ToDBValue(table, u"d0", repeated);
  EXPECT_EQ(packed[0], 1);
  EXPECT_LT(packed.Length(), repeated.Length());
  EXPECT_TRUE(std::ranges::equal(VelmoBase::FromDBValue(table, u"d0", packed), repeated));
}

TEST(GameDataTest, WhereConditionsQuoteTheirTextValuesOnly) {
  // Names, operators and commas stay as they are; s0 is a text column and has its value quoted, v0
  // a number.
  EXPECT_EQ(VelmoBase::CorrectWhereGameData(u"s0=abc,v0>5"), u"s0='abc',v0>5");
  EXPECT_EQ(VelmoBase::CorrectWhereGameData(u"s1!=it's,v1=3"), u"s1!='it''s',v1=3");
  // Null stays null and does not become an empty condition.
  EXPECT_EQ(VelmoBase::CorrectWhereGameData(nullptr), nullptr);
  EXPECT_EQ(VelmoBase::CorrectGetGameData(u" friendid , v0"), u"friendid,v0");
}

}  // namespace
}  // namespace velmo
