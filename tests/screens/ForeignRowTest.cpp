#include <gtest/gtest.h>

#include "playtest/Player.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/LayoutForm.h"
#include "ui/widgets/Key.h"

namespace merrow {
namespace {

// A tap on a row reaches the top screen through the canvas, also when the row was drawn for another screen's list in
// the frame in which the screens changed. A screen does nothing with a row that its own list does not have.
class ForeignRowTest : public testing::TestWithParam<const char*> {
 protected:
  static constexpr int kOpening = 20;
  // Past the end of every list that these screens show in a new park.
  static constexpr int kRowOfALongerList = 500;

  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}}};
};

TEST_P(ForeignRowTest, IsIgnored) {
  player_.NewPark();
  player_.Settle();
  player_.Open(String::FromUtf8(GetParam()));
  player_.Frames(kOpening);
  const Ref<LayoutForm> screen = As<LayoutForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(screen) << player_.TopFormName();

  screen->SetTouchValue(Key::VALUE_KEY_SCROLL_LIST, kRowOfALongerList);
  EXPECT_NO_THROW(player_.Frames(kOpening));
  EXPECT_NE(player_.TopFormName().find(GetParam()), std::string::npos) << player_.TopFormName();
}

INSTANTIATE_TEST_SUITE_P(Lists, ForeignRowTest, testing::Values("Shop", "FacilityList", "Construction", "ConstructionBudget",
                                                         "AttractionDesign", "GoodsList", "Building", "BuildingObj"));

}  // namespace
}  // namespace merrow
