#include <gtest/gtest.h>

#include "R/Num.h"
#include "framework/graphics/ResourceManager.h"
#include "park/state/AppData.h"
#include "park/state/NumberFont.h"
#include "park/state/SaveIndex.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {
namespace {

// The letter by which a number sheet draws its yen mark.
constexpr char16_t kSheetYenMark = u'q';

bool ShowsYen(const String& text) { return text.Contains(u'¥') || text.Contains(u'円'); }

class DollarScreensTest : public testing::TestWithParam<const char*> {
 protected:
  TempPlayerFolder folder;
  Player player{{.launch{.language = GetParam()}}};
};

// Under the dollar setting no screen, nor the park's own bars under it, writes an amount in yen, in words or in digit
// pictures.
TEST_P(DollarScreensTest, NoScreenShowsYen) {
  constexpr int kFramesToSettle = 30;
  player.NewPark();
  S::Int(SYSSAVEI_CURRENCY) = 1;
  GrowSamplePark(8);
  player.Until(10);
  for (const ScreenEntry& screen : ScreenRegistry::All()) {
    player.Open(screen.name);
    player.Frames(kFramesToSettle);
    for (const Player::DrawnText& drawn : player.Texts()) {
      EXPECT_FALSE(ShowsYen(drawn.text)) << screen.name.ToUtf8() << ": " << drawn.text.ToUtf8();
    }
    for (const Player::DrawnText& drawn : player.Figures()) {
      EXPECT_FALSE(ShowsYen(drawn.text) || drawn.text.Contains(kSheetYenMark))
          << screen.name.ToUtf8() << ": " << drawn.text.ToUtf8();
    }
    player.CloseAll();
  }
}

// An amount in cents takes its point from the sheet that draws its dollar sign, so each such sheet has one of its own,
// narrower than a digit.
TEST(DollarSheetsTest, EverySheetWithADollarSignHasANarrowPoint) {
  TempPlayerFolder folder;
  Player player{{.launch{.language = "en"}}};
  player.NewPark();
  for (const int sheet : {R::Num::SEB_NUM_8X10, R::Num::SEB_NUM_8X9, R::Num::SEB_NUM_10X10,
                          R::Num::SEB_NUM_10X10_SEASON_BONUS, R::Num::SEB_NUM_10X12, R::Num::SEB_NUM_6X8,
                          R::Num::SEB_NUM_30X30}) {
    Seb& seb = *R::Num::Res()->seb[sheet];
    ASSERT_FALSE(seb.CheckEmpty(NumberFont::kDollar)) << sheet;
    ASSERT_TRUE(NumberFont::HasOwnPoint(seb)) << sheet;
    const int pointWidth = seb.GetSprite(NumberFont::kPoint, 0).W();
    EXPECT_GT(pointWidth, 0) << sheet;
    EXPECT_LT(pointWidth, seb.GetSprite(0, 0).W()) << sheet;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DollarScreensTest, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param == std::string("en") ? "English" : "Japanese"; });

}  // namespace
}  // namespace merrow
