#include <gtest/gtest.h>

#include "framework/graphics/ImageAtlasManager.h"
#include "park/state/AppData.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/SeasonImageChangeSystem.h"
#include "support/SiteFixture.h"

namespace merrow {
namespace {

using Care = ImageAtlasManager::PageCare;
constexpr Care kGo = Care::LetGoWhenIdle, kKeep = Care::Keep, kPrepare = Care::Prepare;

// The pages as the content builder describes them.
constexpr AtlasPageTimes kDayPage = AtlasPageTimes::Always();
constexpr AtlasPageTimes kNightPage = {AtlasPageTimes::kNight, AtlasPageTimes::kEverySeason};
constexpr AtlasPageTimes kSpringAndSummerPage = {AtlasPageTimes::kEveryHour, 0b0011};
constexpr AtlasPageTimes kAutumnPage = {AtlasPageTimes::kEveryHour, 0b0100};
constexpr AtlasPageTimes kWinterPage = {AtlasPageTimes::kEveryHour, 0b1000};

struct Case {
  int hour;
  int season;
  int closingHour;
  Care night, springAndSummer, autumn, winter;
};

TEST(SeasonImageChangeSystemTest, ThePagesOfTheHourAndSeasonStayAndThoseOfTheNextAreMadeReady) {
  constexpr int kSpring = AppData::SEASON_SPRING, kSummer = AppData::SEASON_SUMMER;
  constexpr int kAutumn = AppData::SEASON_AUTUMN, kWinter = AppData::SEASON_WINTER;
  const Case cases[] = {
      {10, kSpring, 22, kGo, kKeep, kGo, kGo},
      // Two hours before dusk, and at dusk.
      {15, kSpring, 22, kGo, kKeep, kGo, kGo},
      {16, kSpring, 22, kPrepare, kKeep, kGo, kGo},
      {18, kSpring, 22, kKeep, kKeep, kGo, kGo},
      // An hour before closing the night is skipped into the next season.
      {20, kAutumn, 22, kKeep, kGo, kKeep, kGo},
      {21, kAutumn, 22, kKeep, kGo, kKeep, kPrepare},
      {17, kWinter, 18, kPrepare, kPrepare, kGo, kKeep},
      // Before the morning it is still night, and the season has turned.
      {6, kSummer, 22, kKeep, kKeep, kGo, kGo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hour << " o'clock of season " << c.season << ", closing at " << c.closingHour);
    const auto [now, soon] = SeasonImageChangeSystem::AtlasClockAt(c.hour, c.season, c.closingHour);
    const auto careOf = [&](const AtlasPageTimes& page) { return ImageAtlasManager::CareOf(page, now, soon); };
    EXPECT_EQ(careOf(kDayPage), kKeep);
    EXPECT_EQ(careOf(kNightPage), c.night);
    EXPECT_EQ(careOf(kSpringAndSummerPage), c.springAndSummer);
    EXPECT_EQ(careOf(kAutumnPage), c.autumn);
    EXPECT_EQ(careOf(kWinterPage), c.winter);
  }
}

TEST(SeasonImageChangeSystemTest, ThePageTimesReadAsTheContentBuilderWritesThem) {
  EXPECT_EQ(AtlasPageTimes::Parse(u"night\nspring,summer,autumn,winter"), kNightPage);
  EXPECT_EQ(AtlasPageTimes::Parse(u"day, night\nspring,summer\n"), kSpringAndSummerPage);
  EXPECT_EQ(AtlasPageTimes::Parse(kWinterPage.ToString()), kWinterPage);
  for (const String& damaged : {String(u"night"), String(u"dusk\nspring"), String(u"day\nspring\nsummer")}) {
    EXPECT_THROW(AtlasPageTimes::Parse(damaged), FormatException) << damaged;
  }
}

// The start decodes only the pages that a new park draws in its first hours; the rest wait for the park's clock.
using NewParkPagesTest = SiteFixture;

TEST_F(NewParkPagesTest, ANewParkOpensInTheHoursWhosePagesTheStartDecodes) {
  const SeasonImageChangeSystem::AtlasClock clock =
      SeasonImageChangeSystem::AtlasClockAt(park.GetHour(), park.GetSeason(), ParkSystem::ClosingTime());
  EXPECT_EQ(clock.now, SeasonImageChangeSystem::FirstHoursOfNewPark());
}

}  // namespace
}  // namespace merrow
