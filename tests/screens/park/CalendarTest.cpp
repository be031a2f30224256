#include <gtest/gtest.h>

#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/state/AppData.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"

namespace merrow {
namespace {

constexpr int kNoon = 12;

// The map chips that change with the seasons, and how many of them show another season's picture.
struct SeasonalChips {
  int count = 0;
  int otherSeason = 0;
};

SeasonalChips CountSeasonalChips(int season) {
  SeasonalChips chips;
  for (const ChipComponent* chip : World::Current().GetComponents<ChipComponent>()) {
    const ChipData& row = chip->GetChipData();
    if (!row.Check(ChipData::FLAG_SEASON_CHANGE)) continue;
    ++chips.count;
    const int shown = chip->GetEntity().Require<SpriteComponent>().ResId();
    if (shown != SeasonImageChangeSystem::GetResId(season, row)) ++chips.otherSeason;
  }
  return chips;
}

// Moving the calendar puts the park into that season at once, as midnight would, so that the rest of the day is
// spent, and seen, in it.
TEST(CalendarTest, MovingTheCalendarChangesTheParkIntoThatSeasonForTheRestOfTheDay) {
  const TempPlayerFolder folder;
  Player player({.launch = {.dataDir = folder.Path(), .language = "en"}});
  player.NewPark();
  constexpr int kYear = 1;

  player.Calendar(kYear, AppData::SEASON_WINTER);
  player.Frames(2);
  const SeasonalChips winter = CountSeasonalChips(AppData::SEASON_WINTER);
  EXPECT_GT(winter.count, 0);
  EXPECT_EQ(winter.otherSeason, 0);

  player.Until(kNoon);
  const AppData& app = AppData::GetInstance();
  EXPECT_EQ(app.GetYear(), kYear);
  EXPECT_EQ(app.GetSeason(), AppData::SEASON_WINTER);
  EXPECT_FALSE(player.HasFailed());

  EXPECT_THROW(player.Calendar(kYear, AppData::SEASON_END), PlaytestFailure);
  EXPECT_THROW(player.Calendar(-1, AppData::SEASON_SPRING), PlaytestFailure);
}

}  // namespace
}  // namespace merrow
