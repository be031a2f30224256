#include <gtest/gtest.h>

#include "park/components/ChipComponent.h"
#include "park/state/AppData.h"
#include "park/systems/ParkSystem.h"
#include "park/util/Define.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

constexpr int kEvening = 20;
constexpr int kMorning = 9;

int Today() {
  const AppData& app = AppData::GetInstance();
  return app.GetYear() * AppData::SEASON_END + app.GetSeason();
}

// The chips of rides and zones, whose lights follow the hour and their research.
int LitRides() {
  int lit = 0;
  for (const ChipComponent* chip : World::Current().GetComponents<ChipComponent>()) {
    const ChipData& row = chip->GetChipData();
    if ((row.IsAttraction() || row.IsZone()) && chip->IsLighting()) ++lit;
  }
  return lit;
}

// With its night lights a developed park stays open into the night, lit, and the clock stops there on the same day;
// an hour that has passed comes round on the next.
TEST(NightTest, ALitParkIsOpenAtNightAndTheClockStopsAtTheHourOfTodayOrTomorrow) {
  const TempPlayerFolder folder;
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.NewPark();
  GrowSamplePark();
  LightUpSamplePark();
  EXPECT_EQ(ParkSystem::ClosingTime(), Define::CLOSING_TIME_NIGHT);

  const int firstDay = Today();
  player.Until(kEvening);
  const AppData& app = AppData::GetInstance();
  EXPECT_EQ(app.GetHour(), kEvening);
  EXPECT_EQ(Today(), firstDay);
  EXPECT_TRUE(app.IsNight());
  EXPECT_TRUE(ParkSystem::IsOpen());
  EXPECT_GT(LitRides(), 0);

  player.Until(kMorning);
  EXPECT_EQ(app.GetHour(), kMorning);
  EXPECT_EQ(Today(), firstDay + 1);
  EXPECT_FALSE(app.IsNight());
  EXPECT_FALSE(player.HasFailed());
}

// A park without night lights closes at six and passes the night in one step: waiting for eight in the evening says
// so by the next morning, instead of running on from day to day.
TEST(NightTest, WaitingForAnHourThatTheClosedParkSkipsFailsOnTheNextMorning) {
  const TempPlayerFolder folder;
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.NewPark();
  GrowSamplePark();
  const int firstDay = Today();
  EXPECT_THROW(player.Until(kEvening), PlaytestFailure);
  EXPECT_EQ(Today(), firstDay + 1);
  EXPECT_LT(AppData::GetInstance().GetHour(), kEvening);
}

}  // namespace
}  // namespace merrow
