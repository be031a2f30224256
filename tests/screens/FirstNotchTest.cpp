#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "playtest/SamplePark.h"
#include "support/ScreenFixture.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/LayoutForm.h"
#include "ui/widgets/SettingBase.h"

namespace merrow {
namespace {

// A screen with a list that runs past its window, and where its list stands.
struct ListScreen {
  const char* screen;
  std::function<void()> prepare;
  // The line at the top of the list, or the row that the wheel walks to.
  std::function<int()> place;
  // Part of the class name of its form, when that is not the screen's.
  const char* form = nullptr;
};

void PrintTo(const ListScreen& list, std::ostream* out) { *out << list.screen; }

int TopLine() {
  const auto form = As<LayoutForm>(FormManager::GetInstance().GetTopForm());
  return form ? form->ListAt().GetScrollNum() : -1;
}

int SettingsRow() {
  const auto form = As<SettingBase>(FormManager::GetInstance().GetTopForm());
  return form ? Ordinal(form->ItemIdSelect) : -1;
}

class FirstNotchTest : public ScreenFixtureOf<testing::TestWithParam<ListScreen>> {
 protected:
  FirstNotchTest() { player_.Settle(); }

  static const Camera& Map() { return AppData::GetInstance().GetWorld().GetCamera(); }
};

// A notch that comes in any of the first frames of a list, the very frame it opens in included, moves the list a step
// and leaves the map and the cursor where they were; it is neither lost nor taken twice.
TEST_P(FirstNotchTest, MovesTheListOneStepAndTheMapNotAtAll) {
  GetParam().prepare();
  const String screen = String::FromUtf8(GetParam().screen);
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE("a notch in frame " + std::to_string(frame));
    const PointF view = Map().Position();
    const int scale = Map().Scale();
    player_.Open(screen, frame);
    player_.Wheel(-1);
    AwaitScreen();
    ASSERT_TRUE(IsOnTop(GetParam().form ? GetParam().form : GetParam().screen)) << player_.TopFormName();
    EXPECT_EQ(GetParam().place(), 1);
    EXPECT_EQ(Map().Scale(), scale);
    EXPECT_EQ(Map().Position(), view);
    player_.CloseAll();
    AwaitScreen();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstNotchTest,
                         testing::Values(ListScreen{"BuildAndResearchList", [] { GrowSamplePark(); }, TopLine},
                                         ListScreen{"FacilityList", [] { GrowSamplePark(); }, TopLine},
                                         ListScreen{"CustomerList", [] { GrowSamplePark(); }, TopLine},
                                         ListScreen{"SNS", [] { GrowSamplePark(); }, TopLine},
                                         ListScreen{"SettingList", [] {}, SettingsRow, "Setting"}),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace merrow
