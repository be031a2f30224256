#include <gtest/gtest.h>

#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MenuData.h"
#include "park/tables/RankData.h"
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

}  // namespace
}  // namespace merrow
