#include <gtest/gtest.h>

#include "park/state/SaveIndex.h"
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "park/tables/CharaData.h"
#include "park/tables/DialogData.h"
#include "park/tables/ChipData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MenuData.h"
#include "park/tables/RankData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/TalkData.h"
#include "park/tables/TipsData.h"
#include "park/tables/WishData.h"
#include "support/InstalledParkHost.h"
#include "support/ParkFixture.h"

namespace merrow {
namespace {

class StoryTest : public ParkFixture {
 protected:
  static bool Ran(int eventId) { return Data::Event[eventId].isExecuted(); }
  static bool IsOpen(int menuId) { return !Data::Menu[menuId].isLocked(); }
};

TEST_F(StoryTest, LessonsWaitForThePlayerAndMenusOpenOneAtATime) {
  RunFrames(10);
  EXPECT_TRUE(Ran(Rows::Event::kOpening));
  EXPECT_FALSE(Ran(Rows::Event::kFirstPath)) << "the site's own path must not count";

  BuildTeacups();
  BuildStall();
  RunFrames(30);
  EXPECT_TRUE(Ran(Rows::Event::kFirstRide) && Ran(Rows::Event::kFirstStall));
  EXPECT_FALSE(IsOpen(Rows::Menu::kPhone));

  ParkStepper::RunUntil(13);
  EXPECT_TRUE(IsOpen(Rows::Menu::kPhone));
  EXPECT_FALSE(IsOpen(Rows::Menu::kResearch) || IsOpen(Rows::Menu::kRankUp));

  ParkStepper::RunUntil(7);
  ParkStepper::RunUntil(15);
  for (const int menu : {Rows::Menu::kResearch, Rows::Menu::kMailBox, Rows::Menu::kRankUp, Rows::Menu::kWishList})
    EXPECT_TRUE(IsOpen(menu)) << menu;
  EXPECT_FALSE(IsOpen(Rows::Menu::kShop));
  EXPECT_TRUE(Data::Chara[Rows::Chara::kScamp].isFound());
  EXPECT_GT(WishData::GetActiveNum(), 0);
  EXPECT_FALSE(RankData::CanRankUp());
}

// Hattie speaks of the comforts and of hiring help only to a park that lacks them.
TEST_F(StoryTest, AdviceOnComfortsAndCastWaitsForWhatIsMissing) {
  const auto place = [&](int chipId, const Location& cell) {
    GetMap().BuildSinglepart(Data::Chip[chipId], cell, 0, 1, Map::BuildFlags::None);
    FinishWorks();
    RunFrames(2);
  };
  const auto holds = [](int eventId) {
    return AppData::GetInstance().CheckTerm(Data::Event[eventId].termScript, false);
  };
  RunFrames(10);
  BuildTeacups();
  BuildStall();
  RunFrames(30);
  ASSERT_TRUE(Ran(Rows::Event::kFirstStall));
  EXPECT_TRUE(holds(Rows::Event::kToiletAndBin));

  place(Rows::Chip::kToilet, kStallCell + Direction::Offset::Right);
  EXPECT_FALSE(holds(Rows::Event::kToiletAndBin)) << "a Toilet stands";

  Data::ReturnReason[Rows::ReturnReason::kHungry].DailyTotal = 3;
  EXPECT_TRUE(holds(Rows::Event::kFirstHungryGuests));
  place(Rows::Chip::kHotDogStall, kStallCell + Direction::Offset::Left);
  Data::ReturnReason[Rows::ReturnReason::kHungry].DailyTotal = 3;
  EXPECT_FALSE(holds(Rows::Event::kFirstHungryGuests)) << "a Hot Dog Stall stands";

  JumpTo(11);
  EXPECT_FALSE(holds(Rows::Event::kHireSomeHelp)) << "the first year is for the first things";
  S::Int(SAVEI_YEAR) = 1;
  EXPECT_TRUE(holds(Rows::Event::kHireSomeHelp));
  place(Rows::Chip::kStaffHouse, kStallCell + Direction::Offset::Right + Direction::Offset::Right);
  EXPECT_FALSE(holds(Rows::Event::kHireSomeHelp)) << "a cast house stands";
}

// The tip that follows the first ride names the next one, which must be there to build in a new park.
TEST_F(StoryTest, TheSecondRideTipNamesARideThatIsReadyToBuild) {
  const String& tip = Data::Tips[Rows::Tips::kSecondRide].text;
  List<const FacilityData*> named;
  for (const FacilityData& facility : Data::Facility) {
    const ChipData* chip = facility.GetChipData();
    if (chip && chip->IsAttraction() && !facility.Name().IsEmpty() && tip.Contains(facility.Name()))
      named.Add(&facility);
  }
  ASSERT_EQ(named.Count(), 1) << tip.ToUtf8();
  EXPECT_NE(named.First()->id, Rows::Facility::kTeacups);
  EXPECT_TRUE(named.First()->IsUnlocked());
}

// The ticker asks for a Drinks Stall only until one is placed: while it is still being built, the guide's step is done.
TEST_F(StoryTest, TheTipThatAsksForAStallEndsOnceTheStallIsPlaced) {
  const TipsData& tip = Data::Tips[Rows::Tips::kBuildAStall];
  const auto over = [&] { return AppData::GetInstance().CheckTerm(tip.endScript, /*allowNoTerm=*/false); };
  RunFrames(10);
  BuildTeacups();
  RunFrames(30);
  ASSERT_TRUE(Ran(Rows::Event::kFirstRide));
  EXPECT_FALSE(over());

  GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kDrinksStall], kStallCell, 0, 1, Map::BuildFlags::None);
  RunFrames(2);
  ASSERT_FALSE(Works().Constructions().IsEmpty()) << "the stall is still being built";
  EXPECT_TRUE(over());
}

// Whoever sends the player to Develop Land does so once it is on the menu, not at the end of the talk that names it.
TEST_F(StoryTest, TheTalkThatNamesDevelopLandFindsItOnTheMenu) {
  struct : AnsweringParkHost {
    Ref<FormBase> ShowTalk(int talkId, const String& arg, int charaIndex, bool blur) override {
      const String& item = Data::Menu[Rows::Menu::kPhone].name;
      for (const String& page : Data::Talk[talkId].text) {
        if (page.Contains(item)) openWhenNamed.Add(IsOpen(Rows::Menu::kPhone));
      }
      return AnsweringParkHost::ShowTalk(talkId, arg, charaIndex, blur);
    }
    List<bool> openWhenNamed;
  } host;
  const InstalledParkHost installed(host);
  RunFrames(10);
  BuildTeacups();
  BuildStall();
  ParkStepper::RunUntil(13);
  ASSERT_FALSE(host.openWhenNamed.IsEmpty()) << "the foreman speaks of it on the first day";
  for (const bool open : host.openWhenNamed) EXPECT_TRUE(open);
}


// What the first days' guides say of the windows matches what the windows show at the moment it is said. The ride
// window that Build opens counts only the rides that can be built, so the count that Hattie reads out is theirs, and
// she says so while Build also shows a locked ride: "our rides" read as all three cards. A ride's page shows its
// Research button as ??? until the inventor calls: the guide names the ??? as Research while it is still locked, and
// the player, who meets it on the first day, no longer waits a season to learn what it is.
TEST_F(StoryTest, TheGuidesWordsOfTheRideWindowsMatchWhatTheyShow) {
  struct Said {
    std::string page;
    int unlockedRides = 0, rides = 0;
    bool researchOpen = false;
  };
  struct : AnsweringParkHost {
    Ref<FormBase> ShowTalk(int talkId, const String& arg, int charaIndex, bool blur) override {
      // The rides that Build's rides tab shows as cards, and of those the ones that its ride window pages through.
      std::optional<TabCategory> ridesTab;
      for (const ResearchData& row : Data::Research)
        if (row.facilityId == Rows::Facility::kTeacups) ridesTab = row.tabCategory;
      int unlocked = 0, rides = 0;
      for (const ResearchData& row : Data::Research) {
        const FacilityData& facility = Data::Facility[row.facilityId];
        if (row.tabCategory != ridesTab || !facility.isFound() || !facility.IsBuildSelect()) continue;
        ++rides;
        unlocked += facility.IsUnlocked();
      }
      for (const String& page : Data::Talk[talkId].text)
        said.push_back({page.ToUtf8(), unlocked, rides, IsOpen(Rows::Menu::kResearch)});
      return AnsweringParkHost::ShowTalk(talkId, arg, charaIndex, blur);
    }
    std::vector<Said> said;
  } host;
  const InstalledParkHost installed(host);
  RunFrames(10);
  AppData::GetInstance().ExecEvent(Rows::Event::kFirstPath);
  RunFrames(60);
  BuildTeacups();
  BuildStall();
  ParkStepper::RunUntil(13);
  ParkStepper::RunUntil(7);
  ParkStepper::RunUntil(15);

  const std::string research = DialogData::Get(DialogData::ButtonZoneInfo, 1).ToUtf8();
  const std::string lockedResearch = DialogData::Get(DialogData::ButtonZoneInfo, 3).ToUtf8();
  const std::string unlockedWord = AppData::IsEnglish() ? "unlocked" : "解放";
  const std::regex count(R"((\d+)/(\d+))");
  int counts = 0, namesOfTheLocked = 0;
  for (const Said& said : host.said) {
    std::smatch page;
    if (std::regex_search(said.page, page, count)) {
      ++counts;
      EXPECT_EQ(std::stoi(page[2]), said.unlockedRides) << said.page;
      if (said.rides > said.unlockedRides) {
        EXPECT_NE(said.page.find(unlockedWord), std::string::npos) << said.page << ": Build shows " << said.rides;
      }
    }
    // The inventor's bidding, which names Research in colour, comes as it opens; the guide's word on the ??? before.
    const bool bids = said.page.find(">" + research + "<") != std::string::npos;
    if (!bids && said.page.find(lockedResearch) != std::string::npos && said.page.find(research) != std::string::npos) {
      ++namesOfTheLocked;
      EXPECT_FALSE(said.researchOpen) << said.page;
    }
  }
  EXPECT_EQ(counts, 1);
  EXPECT_EQ(namesOfTheLocked, 1) << "nobody says what the " << lockedResearch << " on a ride's page is";
}

// Guests' words over their heads are not wishes, and the empty list of wishes says so, naming the notice that a wish
// comes with.
TEST_F(StoryTest, TheEmptyListOfWishesNamesTheNoticeThatAWishComesWith) {
  EXPECT_TRUE(DialogData::Get(DialogData::SNSWishVacant, 1).Contains(DialogData::Get(DialogData::PopupNewWish, 0)))
      << DialogData::Get(DialogData::SNSWishVacant, 1).ToUtf8();
}

}  // namespace
}  // namespace merrow
