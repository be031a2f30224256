/*
 * Checks the table store, from parsing text lines into rows and resetting them for a new park to
 * saving and restoring their states, and then a few row types that lean on it. Tables are indexed
 * by row id, so gaps, duplicates and vanished ids recur as edge cases. Tests that need rows fill
 * the static tables first, since lookups go through them.
 */
#include "SmallTables.h"
#include "framework/data/StreamUtil.h"
#include "park/state/SaveIndex.h"
#include "park/tables/BalloonData.h"
#include "park/tables/ChipData.h"
#include "park/tables/DialogData.h"
#include "park/tables/EmotionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/FormData.h"
#include "park/tables/MailData.h"
#include "park/tables/TipsData.h"
#include "park/tables/WorkerData.h"

namespace merrow {
namespace {

using DataStoreTest = SmallTables;

TEST_F(DataStoreTest, IndexesRowsByIdAndSkipsGaps) {
  const auto table = Data::LoadData<WorkerData>({u"5\tfive\t1\t0\t0", u"1\told\t1\t0\t0", u"1\tnew\t2\t2\t7\t8\t4\r"});
  // The length is the highest id plus one, while Count takes in only the ids present. Of two lines
  // with id 1 the later wins, and iteration starts there because slot 0 is a gap.
  EXPECT_EQ(table.Length(), 6);
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.begin()->name, u"new");
  EXPECT_EQ(table[1].cost[1], 8);
  EXPECT_TRUE(table[1].Check(6));
  for (const int missing : {-1, 0, 4, 6}) {
    EXPECT_EQ(table.Find(missing), nullptr);
    EXPECT_THROW(table[missing], Exception);
  }
  EXPECT_EQ(Data::LoadData<WorkerData>(Array<String>::Empty()).Length(), 1);
  EXPECT_EQ(Data::LoadData<WorkerData>({u"32767\tlast\t1\t0\t0"}).Length(), 32768);
  // Ids must lie within 0 to 32767. A line that is blank but for its carriage return, or that ends
  // before its columns do, also fails the load.
  for (const String& bad :
       {String(u"-1\tx\t1\t0\t0"), String(u"32768\tx\t1\t0\t0"), String(u"333333333\tx\t1\t0\t0"), String(u"\r"),
        String(u"0\tx")}) {
    EXPECT_THROW(Data::LoadData<WorkerData>({bad}), Exception);
  }
}

TEST_F(DataStoreTest, ALoadStopsAtTheFirstBadTable) {
  const Array<Array<String>> lines(Data::num, Array<String>::Empty());
  std::atomic<int> count = 0;
  // The null entry makes the load throw at the chip table. The count of 19 and the two IsLoaded
  // checks depend on the order in which Load takes the tables.
  lines[Data::IndexOf(Data::Chip)] = nullptr;
  EXPECT_THROW(Data::Load(lines, count), Exception);
  EXPECT_EQ(count, 19);
  EXPECT_TRUE(Data::PriceRange.IsLoaded());
  EXPECT_FALSE(Data::Facility.IsLoaded());
}

TEST_F(DataStoreTest, ANewParkInheritsNothingAndRowsStayInPlace) {
  Fill(Data::Emotion, 1, [](auto&) {});
  Fill(Data::Mail, 1, [](auto&) {});
  EmotionData* emotion = Data::Emotion.Find(0);
  emotion->AddStock(3);
  Data::Mail[0].Find(true);

  Data::InitAllData();
  // The reset works on the rows in place, so a pointer taken before it still leads to the same
  // row.
  EXPECT_EQ(Data::Emotion.Find(0), emotion);
  EXPECT_EQ(emotion->BestDailyTotal, 0);
  EXPECT_TRUE(Data::Mail[0].isUnfound());
}

TEST_F(DataStoreTest, SavedStatesOfVanishedRowsAreSkipped) {
  Fill(Data::Tips, 3, [](TipsData& tip) { tip.isEnd_ = true; });
  ByteArrayOutputStream out;
  Data::Tips.WriteRowStates(out);
  const Bytes blob = out.ToByteArray();
  // A blob is a 2-byte row count, then for each row a 2-byte id, a 4-byte length and here 6 bytes
  // of state.
  EXPECT_EQ(blob.Length(), 2 + 3 * (2 + 4 + 6));

  // Only id 2 is left, so the records for 0 and 1 have no row and must be stepped over to reach
  // the third.
  Fill(Data::Tips, 1, [](TipsData& tip) { tip.id = 2; });
  ByteArrayInputStream in(blob);
  Data::Tips.ReadRowStates(in);
  EXPECT_TRUE(Data::Tips[2].isEnd_);

  ByteArrayInputStream cut(blob.Slice(0, blob.Length() - 1));
  EXPECT_THROW(Data::Tips.ReadRowStates(cut), Exception);
}

TEST_F(DataStoreTest, EachSavedStateIsReadFromItsOwnRecord) {
  // A record that holds more than this build reads, as a later build may write, leaves the records after it whole.
  Fill(Data::Tips, 2, [](TipsData& tip) { tip.isEnd_ = true; });
  ByteArrayOutputStream out;
  StreamUtil::WriteShort(out, 2);
  for (const int id : {0, 1}) {
    ByteArrayOutputStream record;
    Data::Tips[id].Serialize(record);
    // The extra four bytes are covered by the record's length. A reader that went on from where
    // Deserialize stopped would take them for the next id.
    if (id == 0) StreamUtil::WriteInt(record, 7);
    StreamUtil::WriteShort(out, id);
    StreamUtil::Write(out, record.ToByteArray(), true);
  }

  Fill(Data::Tips, 2, [](auto&) {});
  ByteArrayInputStream in(out.ToByteArray());
  Data::Tips.ReadRowStates(in);
  EXPECT_TRUE(Data::Tips[0].isEnd_);
  EXPECT_TRUE(Data::Tips[1].isEnd_);
  EXPECT_EQ(in.Available(), 0);
}

TEST_F(DataStoreTest, DialogTextsAreFilledOrReplacedByANotice) {
  Fill(Data::Dialog, 1, [](DialogData& row) { row.texts = {u"<0> and <1>"}; });
  EXPECT_EQ(DialogData::Get(0, 0, u"a\tb"), u"a and b");
  EXPECT_EQ(DialogData::Get(0), u"<0> and <1>");
  EXPECT_TRUE(DialogData::Get(1).StartsWith(u"<co=ff0000>"));
  // Row 0 has a single text, so text 1 is as absent as row 1 and gives the same notice.
  EXPECT_EQ(DialogData::Get(0, 1), DialogData::Get(1));
  EXPECT_EQ(DialogData::testDatas_.Length(), 121);
  EXPECT_EQ(DialogData::testDatas_[0].name, u"BuildingObjEx");
  EXPECT_EQ(DialogData::testDatas_[15].id, -1);
}

TEST_F(DataStoreTest, ScreensAreFoundByTrimmedNameInAnyCase) {
  Fill(Data::Form, 2, [](FormData& row) { row.name = row.id == 0 ? String(u" mailbox ") : String(u"Nowhere"); });
  int made = 0;
  FormData::SetScreens({{u"form.SubFormMailBoxSub", [&] { return ++made, Ref<FormBase>(); }}});
  for (const int id : {-1, 0, 1, 2}) FormData::CreateSubForm(id);
  // The screen list is static and its lambda refers to the local counter, so it is emptied before
  // that counter goes out of scope.
  FormData::SetScreens({});
  EXPECT_EQ(made, 1);
}

TEST_F(DataStoreTest, BalloonsMatchEitherHalfOfTheirSituations) {
  BalloonData balloon;
  // INT32_MIN sets bit 31, the sign. Widened to 64 bits as it stands, the value would also set
  // bits 32 to 63 and match situations that belong to flag2, so bit 31 must not count, even when
  // asked for directly.
  balloon.flag = INT32_MIN | 2;
  balloon.flag2 = 8;
  EXPECT_TRUE(balloon.CheckFlag(BalloonData::BalloonFlags::NO_GOAL));
  EXPECT_TRUE(balloon.CheckFlag(BalloonData::BalloonFlags::TAKE_PHOTO));
  EXPECT_FALSE(balloon.CheckFlag(BalloonData::BalloonFlags::EAT));
  EXPECT_FALSE(balloon.CheckFlag(int64_t{1} << 31));
}

TEST_F(DataStoreTest, AMailIsStampedAndGivesItsRewardOnce) {
  Fill(Data::Facility, 1, [](auto&) {});
  Fill(Data::Mail, 3, [](MailData& mail) {
    mail.rewardType = std::array{RewardType::Point, RewardType::Facility, RewardType::MAX_ID}[mail.id];
    mail.pointType = PointType::Point3;
    mail.rewardNum = 5;
  });
  S::Int(SAVEI_YEAR) = 18;
  S::Int(SAVEI_SEASON) = 2;
  S::SetTime(291 * 60);
  Data::Mail[0].Find(true);
  // The stamp packs the date above the minutes: (18 * 4 + 2) * 4096 + 291 = 303395.
  EXPECT_EQ(Data::Mail[0].SerialNumber, 303395);
  EXPECT_EQ(MailData::GetUnreadNum(), 1);
  EXPECT_EQ(BytesOf(Data::Mail[0]).Length(), 14);

  // The second call on each mail must add nothing. The third mail has MAX_ID as its reward type
  // and shows no reward, and the second and third pay no heed to never having been found.
  for (MailData& mail : Data::Mail) {
    mail.ReceiveReward();
    mail.ReceiveReward();
  }
  EXPECT_EQ(TakeShown(), u"reward 5 of 3, facility 0");
  EXPECT_EQ(Data::Facility[0].Stock, 5);
}

}  // namespace
}  // namespace merrow
