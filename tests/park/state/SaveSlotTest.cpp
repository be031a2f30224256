#include <gtest/gtest.h>

#include "framework/data/RecordStore.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/Data.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ShopData.h"
#include "playtest/SamplePark.h"
#include "support/AppFixture.h"
#include "support/LanguageFixture.h"
#include "support/ParkFixture.h"
#include "support/StoredCarryOver.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

constexpr int kSlot = 1;

Bytes Stored(int recordId) { return RecordStore::ReadRecord(RS_SYSTEM, recordId); }

void OpenPark() { StartBarePark(kSlot, u"Hill", 1); }

}  // namespace

// On the real tables and site.
class SaveSlotTest : public testing::Test {
 protected:
  SaveSlotTest() { OpenPark(); }
  ~SaveSlotTest() override { AppData::DestroyInstance(); }

  TempPlayerFolder folder;
  AppData& park = AppData::GetInstance();
};

TEST_F(SaveSlotTest, AParkComesBackAndOnlyAutomaticSavesKeepABackup) {
  park.AddMoney(77, RecordType::Fee);
  park.ReviewerSpawnQueue_ = {3, 1};
  park.ExecDelayEvent({{73}}, 5);
  park.SaveGame(false, true);
  const Bytes first = Stored(RSSYS_SAVE2);
  park.SaveGame(false, true);
  EXPECT_TRUE(Stored(RSSYS_SAVE2_BACKUP).IsNullOrEmpty());
  EXPECT_TRUE(park.SaveDataExists(kSlot));
  EXPECT_TRUE(park.GetSaveDataDescription(kSlot).EndsWith(u" 7:55"));

  const Bytes second = Stored(RSSYS_SAVE2);
  park.AddMoney(1, RecordType::Fee);
  park.SaveGame(true, true);
  EXPECT_TRUE(Stored(RSSYS_SAVE2_BACKUP).SequenceEqual(second));
  EXPECT_EQ(park.GetSaveDataMoney(kSlot), 500'078);

  park.InitGameData();
  park.LoadGame(kSlot, first);
  EXPECT_EQ(park.GetMoney(), 500'077);
  EXPECT_EQ(park.ReviewerSpawnQueue_, List<int>({3, 1}));
  EXPECT_EQ(park.delayEvents_.Last().wait_, 5);

  park.DeleteGame(kSlot);
  EXPECT_FALSE(park.SaveDataExists(kSlot));
  EXPECT_TRUE(Stored(RSSYS_SAVE2).IsNullOrEmpty() && Stored(RSSYS_SAVE2_BACKUP).IsNullOrEmpty());
}

// A slot's lines are kept in the game's words, so that a slot saved, or found damaged, in one language reads in the one
// in use.
TEST_F(SaveSlotTest, ASlotsLinesReadInTheLanguageInUse) {
  velmo::ScopedLanguage language("en");
  Language::SetTextTable({{u"読み込めないセーブデータ", u"Damaged save"},
                          {u"春", u"Spring"},
                          {u"{0}<br>{1}年{2} {3}:{4}", u"{0}<br>Year {1}, {2} {3}:{4}"}});
  park.SaveGame(false, true);
  park.MarkSaveDataDamaged(0);
  EXPECT_EQ(park.GetSaveDataDescription(0), u"Damaged save");
  EXPECT_EQ(park.GetSaveDataDescription(kSlot), u"Hill<br>Year 1, Spring 7:55");
  language.Switch("ja");
  EXPECT_EQ(park.GetSaveDataDescription(0), u"読み込めないセーブデータ");
  EXPECT_EQ(park.GetSaveDataDescription(kSlot), u"Hill<br>1年春 7:55");
}

TEST_F(SaveSlotTest, AFailedLoadLeavesNothingBehind) {
  Data::Event[EventData::ID_NO_MONEY].AddExeCount(1);
  park.ReviewerSpawnQueue_ = {3};
  park.SaveGame(false, true);
  const Ref<Property> record = AppData::MakeParkSave();
  record->Load(Stored(RSSYS_SAVE2));
  // The last blob to be read.
  record->bins[SAVEB_HEAT_MAP_MANAGER] = Bytes{1};

  park.InitGameData();
  EXPECT_THROW(park.LoadGame(kSlot, record->ToByteArray()), Exception);
  EXPECT_FALSE(park.save_ || park.world_);
  EXPECT_TRUE(park.ReviewerSpawnQueue_.IsEmpty());
  EXPECT_TRUE(park.IsFirstExecEvent(EventData::ID_NO_MONEY));

  park.LoadGame(kSlot);
  EXPECT_FALSE(park.IsFirstExecEvent(EventData::ID_NO_MONEY));
}

TEST_F(SaveSlotTest, ANewParkForgetsWhereTheLastOneBuilt) {
  park.latestFacilityId_ = 5;
  park.FlagFacilities_.Set(GameFlag::FirstShopCompleted, {});
  park.NewGame(0, u"Dale");
  EXPECT_EQ(park.latestFacilityId_, -1);
  EXPECT_TRUE(park.FlagFacilities_.IsEmpty());
}

// A new park from a finished one, with a carry-over that names rows today's tables lack, or that ends early: the park is
// made, and every record that names a row and was stored whole is carried.
TEST_F(SaveSlotTest, ANewParkCarriesWhatItCanOfAnOddOrDamagedCarryOver) {
  const List<int> foreign = StoredCarryOver::IdsNoTableHas();
  constexpr int kIntoTheShop = StoredCarryOver::kIntoTheShop;
  const struct {
    const char* name;
    StoredCarryOver stored;
    bool shopAndTickets, money;
  } cases[] = {
      {"as the ending stores it", {}, true, true},
      {"ids past the tables and negative ones", {foreign}, true, true},
      {"cut off in the shop's record", {{}, kIntoTheShop}, false, false},
      {"cut off in the money", {{}, 3}, true, false},
      {"both", {foreign, kIntoTheShop}, false, false},
  };
  for (const auto& [name, stored, shopAndTickets, money] : cases) {
    SCOPED_TRACE(name);
    const Ref<Property> system = AppData::MakeSystemSave();
    system->bins[SYSSAVEB_TAKE] = stored.Write();
    RecordStore::WriteRecord(RS_SYSTEM, RSSYS_SYSSAVE, system->ToByteArray());
    ASSERT_TRUE(park.LoadSystem() && park.TakeDataExists());

    EXPECT_NO_THROW(park.NewGame(kSlot, u"Dale", true));
    if (!park.save_ || !park.world_) continue;
    EXPECT_EQ(park.save_->strs[SAVES_NAME], u"Dale");
    EXPECT_TRUE(Data::Facility.begin()->HasBonusFlag(FacilityBonusFlags::BuildCostFree));
    EXPECT_EQ(Data::Goods.begin()->Level(), StoredCarryOver::kGoodsLevel);
    EXPECT_EQ(Data::Mascot.begin()->Level, StoredCarryOver::kMascotLevel);
    EXPECT_EQ(Data::Shop.begin()->UpkeepRatio() == StoredCarryOver::kUpkeepRatio, shopAndTickets);
    EXPECT_EQ(park.GetSkipTimersStock(), 3 + (shopAndTickets ? StoredCarryOver::kSkipTimers : 0));
    EXPECT_EQ(park.GetMoney(), 500'000 + (money ? StoredCarryOver::kMoney / 20 : 0));
  }
}

// With the application running, an automatic save is packed at the end of a frame and written beside the game.
class AutomaticSaveTest : public velmo::AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    OpenPark();
  }
  void TearDown() override {
    AppData::DestroyInstance();
    AppFixture::TearDown();
  }

  AppData& park = AppData::GetInstance();
};

TEST_F(AutomaticSaveTest, TheWriterKeepsTheOldSaveAsTheBackupBeforeReplacingIt) {
  park.SaveGame(false, true);
  const Bytes manual = Stored(RSSYS_SAVE2);
  park.AddMoney(1, RecordType::Fee);

  park.SaveGame(true, true);
  EXPECT_TRUE(Stored(RSSYS_SAVE2_BACKUP).IsNullOrEmpty());
  park.FlushAutoSave();
  EXPECT_TRUE(Stored(RSSYS_SAVE2_BACKUP).SequenceEqual(manual));
  EXPECT_FALSE(Stored(RSSYS_SAVE2).SequenceEqual(manual));
}

// Quitting keeps only what was saved: the slot's line and money, and the park that Continue loads, are those of the
// save. A loaded park plays its next minutes as it played them after the save, for its guests walk on to the same
// rides and stalls and draw the same chances, so it soon holds again the money of the moment of quitting, although
// none of that play was kept.
class QuitWithoutSavingTest : public ParkFixture {};

TEST_F(QuitWithoutSavingTest, ContinueLoadsTheSaveAndItsMinutesReplayTheSameWay) {
  constexpr int kSavedAt = 11, kPlayedMinutes = 8, kDraws = 5;
  GrowSamplePark(6);
  ParkStepper::RunUntil(kSavedAt);
  park.SaveGame(false, true);
  const int64_t savedMoney = park.GetMoney();
  const Bytes saved = Stored(AppData::GetSaveRecordId(0));

  SeedAllRandoms(kDraws);
  ParkStepper::RunUntil(kSavedAt, kPlayedMinutes);
  const int64_t moneyAtQuit = park.GetMoney();
  ASSERT_NE(moneyAtQuit, savedMoney) << "the guests spent nothing after the save";
  // What quitting does with the saves: it writes one only when an automatic save is due.
  park.FlushAutoSave();
  EXPECT_TRUE(Stored(AppData::GetSaveRecordId(0)).SequenceEqual(saved));

  park.InitGameData();
  park.LoadGame(0);
  stepper.Start();
  EXPECT_EQ(park.GetMoney(), savedMoney);
  EXPECT_EQ(park.GetSaveDataMoney(0), savedMoney);
  EXPECT_TRUE(park.LastSaveTime().EndsWith(Concat(u" ", kSavedAt, u":00"))) << park.LastSaveTime().ToUtf8();
  SeedAllRandoms(kDraws);
  ParkStepper::RunUntil(kSavedAt, kPlayedMinutes);
  EXPECT_EQ(park.GetMoney(), moneyAtQuit);
}

}  // namespace merrow
