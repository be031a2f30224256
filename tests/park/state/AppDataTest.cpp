/*
 * Tests the park's central state: clock, money, tickets, saves, the carry-over into a new park,
 * and the smaller helpers for addresses and depth sorting. Most tests go through the one AppData
 * instance and the static save slots, which the fixture sets up afresh in a temporary folder. The
 * save tests write records, read them back or damage them, and then look at both the store and the
 * state in memory.
 */
#include "framework/data/Config.h"
#include "framework/data/RecordStore.h"
#include "park/state/SaveIndex.h"
#include "park/state/TakeData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/PointData.h"
#include "park/tables/SmallTables.h"
#include "support/TempPlayerFolder.h"

namespace merrow {

// The folder is the first base, so it exists before the tables and before the constructor opens
// the record store.
class AppDataTest : private TempPlayerFolder, public SmallTables {
 protected:
  AppDataTest() {
    RecordStore::Setup();
    park.InitSystemSaveData();
    Fill(Data::Point, 5, [](PointData& row) { row.pointType = PointType{row.id}; });
  }

  // Reads the record into a save of its own, so looking at the store doesn't change the state of
  // the park.
  static int64_t StoredHighScore(int recordId) {
    const Ref<Property> save = AppData::MakeSystemSave();
    save->Load(RecordStore::ReadRecord(RS_SYSTEM, recordId));
    return save->lngs[SYSSAVEL_HIGHSCORE];
  }

  AppData& park = AppData::GetInstance();
};

TEST_F(AppDataTest, TheClockChangesPaceAndLightOnTheHour) {
  const struct {
    int hour, zone, step;
    bool night;
  } cases[] = {{5, 5, 20, true},  {6, 0, 20, true}, {7, 1, 4, false}, {15, 2, 4, false},
               {17, 3, 4, false}, {18, 4, 4, true}, {21, 4, 4, true}, {22, 5, 20, true}};
  for (const auto& [hour, zone, step, night] : cases) {
    // The last second of the hour, which must still count as that hour.
    S::SetTime(hour * 3600 + 3599);
    EXPECT_EQ(std::tuple(park.GetTimeZone(), park.GetAddClock(), park.IsNight()), std::tuple(zone, step, night))
        << hour;
    // The range runs over midnight, with 22 included and 6 not.
    EXPECT_EQ(park.IsHourBetween(22, 6), hour == 5 || hour == 22);
  }
}

TEST_F(AppDataTest, OnlyVisitorsMakeSalesAndOnlyAnUnfinishedParkSetsRecords) {
  park.AddMoney(300, RecordType::Fee);
  park.AddMoney(-100, RecordType::Goods);
  park.AddMoney(1000, RecordType::Reward);
  // 300 less 100; the reward is money but no sale. The yearly best keeps the peak of 300.
  EXPECT_EQ(park.GetDailySales(), 200);
  EXPECT_EQ(park.GetBestYearlySales(), 300);
  park.OnEnding();
  park.AddMoney(1, RecordType::Debug);
  // The park opens with 500,000, and 300 - 100 + 1000 brings it to 501,200. The 1 added after the
  // ending counts as money but no longer as a record.
  EXPECT_EQ(park.GetMoneyHighScore(), 501'200);

  // One more than there is gets refused and takes nothing, so the exact sum can still be paid
  // next.
  EXPECT_FALSE(park.PayCost(501'202, RecordType::Construction));
  EXPECT_TRUE(park.PayCost(501'201, RecordType::Construction));
  EXPECT_EQ(park.GetMoney(), 0);
}

TEST_F(AppDataTest, GaugesTurnIntoTicketsUpToTheCap) {
  park.AddPromotionTicket(98);
  park.AddPromotionGauge(200);
  // The stock stops at 99, and what is left in the gauge is kept.
  EXPECT_EQ(std::pair(park.GetPromotionTicketsStock(), park.GetPromotionGauge()), std::pair(99, 40));
  // A research ticket takes 150: 149 gives none, and one more gives it.
  park.AddResearchTicketGauge(149);
  EXPECT_FALSE(park.UseResearchTicket());
  park.AddResearchTicketGauge(1);
  EXPECT_TRUE(park.UseResearchTicket());
  park.AddVipTicket(-5);
  EXPECT_EQ(park.GetVipTicket(), 0);

  // Only a gauge that fills touches the stock, so a stock above the cap stays as it is.
  S::Int(SAVEI_PROMOTION_TICKET) = S::Int(SAVEI_RESEARCH_TICKET_NUM) = 120;
  park.AddPromotionGauge(10);
  park.AddResearchTicketGauge(10);
  EXPECT_EQ(std::pair(park.GetPromotionTicketsStock(), park.GetResearchTicketsStock()), std::pair(120, 120));
}

TEST_F(AppDataTest, TheSystemBackupIsTheLastSaveThatLoaded) {
  EXPECT_FALSE(park.LoadSystem());
  for (const int score : {1, 2}) {
    park.SetHighScore(score);
    park.SaveSystem();
  }
  // The second save moved the first into the backup.
  EXPECT_EQ(StoredHighScore(RSSYS_SYSSAVE_BACKUP), 1);

  // Cut to 90 bytes, the main record can't be loaded any more, while the backup is untouched.
  RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE).Slice(0, 90));
  EXPECT_THROW(park.LoadSystem(), Exception);
  // Logging an error also saves the system. The damaged record must not replace the good backup,
  // so that keeps score 1, and the main record is written again from memory with score 2.
  park.AddErrorLog(String(u'a', 10'000) + u"z");
  EXPECT_EQ(StoredHighScore(RSSYS_SYSSAVE_BACKUP), 1);
  EXPECT_EQ(StoredHighScore(RSSYS_SYSSAVE), 2);
  // Only the last 8192 characters are kept, so the newest entry survives.
  EXPECT_EQ(S::Text(SYSSAVES_ERROR), String(u'a', 8191) + u"z");
}

// The system save's one blob is the carry-over. One written by an earlier build carries the online service's block as
// a second: it loads as before, all but that block, and is written back with the one blob.
TEST_F(AppDataTest, TheSystemSaveHasOneBlobAndReadsOldOnesWithTwo) {
  const Bytes carried{5, 6, 7};
  const Ref<Property> older = AppData::MakeSystemSave();
  older->bins = Array<Bytes>(2, Bytes::Empty());
  older->bins[SYSSAVEB_TAKE] = carried;
  older->bins[1] = Bytes{1, 2, 3, 4};
  older->lngs[SYSSAVEL_HIGHSCORE] = 7;
  older->strs[SYSSAVES_SAVE2_DESCRIPTION] = u"Hill";
  ASSERT_TRUE(park.LoadSystem(older->ToByteArray()));
  EXPECT_EQ(park.GetHighScore(), 7);
  EXPECT_EQ(S::Text(SYSSAVES_SAVE2_DESCRIPTION), u"Hill");
  EXPECT_TRUE(park.TakeDataExists());
  EXPECT_EQ(S::System().bins.Length(), 1);

  park.SaveSystem();
  // A bare Property and not one from MakeSystemSave, so that the number of blobs comes from the
  // record.
  const Ref<Property> stored = New<Property>();
  stored->Load(RecordStore::ReadRecord(RS_SYSTEM, RSSYS_SYSSAVE));
  ASSERT_EQ(stored->bins.Length(), 1);
  EXPECT_TRUE(stored->bins[SYSSAVEB_TAKE].SequenceEqual(carried));
  EXPECT_EQ(stored->lngs[SYSSAVEL_HIGHSCORE], 7);
}

TEST_F(AppDataTest, TheEndingCarriesItsSharesIntoAFreshPark) {
  Fill(Data::Facility, 2, [](FacilityData& row) { row.researchId = -1; });
  // Set on one row only, so that its return shows that the flag was carried over.
  Data::Facility[1].EnableBonusFlag(FacilityBonusFlags::BuildCostFree);
  S::Long(SAVEL_MONEY) = 1'000'019;
  Data::Point[1].Stock = 29;
  park.ExecuteScript(ScriptLine{Ordinal(ScriptCommand::Ending)});
  // Clears the system state in memory, so what LoadSystem finds must have been stored by the
  // ending.
  park.InitSystemSaveData();
  ASSERT_TRUE(park.LoadSystem() && park.TakeDataExists() && park.IsHighSpeedModeUnlocked());

  park.CloseGame();
  // A new park save, so that the values below can only come from the carry-over.
  park.save_ = AppData::MakeParkSave();
  const Bytes stored = S::System().bins[SYSSAVEB_TAKE];
  ByteArrayInputStream stream(stored);
  TakeData carried;
  carried.Deserialize(stream);
  carried.Apply();
  // The opening 500,000 and a share of 50,000 from the old park's money.
  EXPECT_EQ(park.GetMoney(), 550'000);
  EXPECT_EQ(park.GetPoint(PointType::Point1), 2);
  EXPECT_EQ(park.GetSkipTimersStock(), 6);
  EXPECT_TRUE(Data::Facility[1].HasBonusFlag(FacilityBonusFlags::BuildCostFree));

  stored[3] = 5;  // One list too many.
  ByteArrayInputStream damaged(stored);
  EXPECT_THROW(carried.Deserialize(damaged), Exception);
}

TEST_F(AppDataTest, RowStatesComeBackUnlessTheSaveIsTooOld) {
  Fill(Data::Event, 3, [](auto&) {});
  const List<AppData::TableBlob> events{{Data::IndexOf(Data::Event), SAVEB_EVENT}};
  Data::Event[1].AddExeCount(4);
  // Saved with three rows but read back below into a table of two, so a row that has gone must do
  // no harm.
  park.SerializeData(events, S::Save(), false);
  EXPECT_TRUE(S::Save().bins[SAVEB_EVENT].SequenceEqual(park.PackSave(SAVEB_EVENT)));

  // 100 is the first version whose row states are read; with 99 the rows keep their fresh values.
  for (const auto& [version, count] : {std::pair(99, 0), std::pair(100, 4)}) {
    Fill(Data::Event, 2, [](auto&) {});
    S::Int(SAVEI_SAVEDATA_APPLI_VERSION) = version;
    park.DeserializeData(events, S::Save(), false);
    EXPECT_EQ(Data::Event[1].execNum(), count);
  }
}

TEST_F(AppDataTest, BeforeAParkTheDisplayFavoursSpeedAndShowsBalloons) {
  EXPECT_TRUE(park.IsPriorityPerformance());
  EXPECT_FALSE(park.IsPriorityDrawing());
  EXPECT_TRUE(park.IsDrawingHumanBalloon());
  // With the limits the wrong way round the lower one, 10, wins.
  EXPECT_EQ(AppData::Clamp(5, 10, 0), 10);
}

TEST(AppDataWebTest, AddressesCarryTheVersionAndOnlyTheValuesGiven) {
  const String none;
  EXPECT_EQ(AppData::CgiRankingURL(u"12", none, none), Config::URL_RANKING + u"&ver=147&m=12");
  EXPECT_EQ(AppData::CgiRankingURL(none, u"3", u"a b"), Config::URL_RANKING + u"&ver=147&r=3&p=a b");
  EXPECT_EQ(AppData::CgiRegistScoreURL(u"12", u"1500", u"2"), Config::URL_REGIST_SCORE + u"&ver=147&m=12&s=1500&r=2");
  // A null value drops its whole part of the address, while an empty one keeps the name with
  // nothing after it.
  EXPECT_EQ(AppData::MakeQuery(u"&m=", none), u"");
  EXPECT_EQ(AppData::MakeQuery(u"&m=", u""), u"&m=");
}

TEST(ZSortQueueTest, GrowsAndSortsByDepth) {
  ZSortQueue queue;
  // One more than 128 makes the list grow to 256 records. The depths run through 0 to 10 out of
  // order and with many ties.
  for (int id = 0; id < 129; ++id) queue.InsertZSortObject(id, 0, id * 7 % 11, 0, 0, 0, 0);
  List<ZSortQueue::Record>& records = queue.zsortObjects_[ZSortQueue::ZSOP_TYPE_DYNAMIC];
  EXPECT_EQ(records.Count(), 256);
  // Both bounds are included. Records past 128 were never filled, so the check stops there too.
  ZSortQueue::QuickSort(records, 0, 128);
  EXPECT_TRUE(std::ranges::is_sorted(records.Span().first(129), {},
                                     [](const auto& record) { return record[ZSortQueue::ZSOP_DEPTH]; }));
}

}  // namespace merrow
