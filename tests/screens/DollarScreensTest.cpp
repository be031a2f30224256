#include <gtest/gtest.h>

#include "park/state/AppData.h"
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

INSTANTIATE_TEST_SUITE_P(Languages, DollarScreensTest, testing::Values("en", "ja"),
                         [](const auto& info) { return info.param == std::string("en") ? "English" : "Japanese"; });

}  // namespace
}  // namespace merrow
