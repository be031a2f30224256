#include <gtest/gtest.h>

#include "framework/app/Canvas.h"
#include "support/ScreenFixture.h"
#include "ui/forms/MyFormBase.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// The axis that the mouse wheel scrolls along while a screen is on top, as the game view reports it to the canvas.
struct WheelCase {
  const char* screen;
  int axis;
};

void PrintTo(const WheelCase& wheel, std::ostream* out) { *out << wheel.screen; }

class WheelAxisTest : public ScreenFixtureOf<testing::TestWithParam<WheelCase>> {};

TEST_P(WheelAxisTest, FollowsTheScreenOnTop) {
  Open(String::FromUtf8(GetParam().screen));
  ASSERT_TRUE(IsOnTop(GetParam().screen)) << player_.TopFormName();
  EXPECT_EQ(GameView::GetInstance().GetMouseWheelOrientation(), GetParam().axis);
}

// Lists that only run up and down hold the wheel to them, the manual pages sideways, and any other screen leaves the
// choice to the canvas.
INSTANTIATE_TEST_SUITE_P(Screens, WheelAxisTest,
                         testing::Values(WheelCase{"SNSWish", Canvas::kWheelVertical},
                                         WheelCase{"ReviewerInfo", Canvas::kWheelVertical},
                                         WheelCase{"SubMenu", Canvas::kWheelVertical},
                                         WheelCase{"CustomerList", Canvas::kWheelVertical},
                                         WheelCase{"MailBox", Canvas::kWheelVertical},
                                         WheelCase{"Manual", MyFormBase::kWheelHorizontal},
                                         WheelCase{"GoodsList", 0}),
                         [](const auto& info) { return std::string(info.param.screen); });

}  // namespace
}  // namespace merrow
