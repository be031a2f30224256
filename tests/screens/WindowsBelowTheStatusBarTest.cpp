#include <gtest/gtest.h>

#include <algorithm>

#include "R/Uisozai.h"
#include "support/ScreenFixture.h"
#include "support/VisibleRect.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

struct TitledWindow {
  const char16_t* screen;
  const char16_t* title;
  int height;
};

void PrintTo(const TitledWindow& window, std::ostream* out) { *out << String(window.screen).ToUtf8(); }

// Windows that, centred on a screen lying on its side, would reach over the status bar's lower edge.
class WindowsBelowTheStatusBarTest : public ScreenFixtureOf<testing::TestWithParam<TitledWindow>> {};

// At the first window size and on a full-HD screen, which is a little lower.
TEST_P(WindowsBelowTheStatusBarTest, TheWindowsTopStandsBelowTheBar) {
  constexpr float kTitleMiddle = 14;  // The title stands centred on this line of the window.
  const Rect strip = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), 0);
  const String title = LT(String(GetParam().title));
  for (const PixelSize size : {player_.GetOptions().size, PixelSize{1920, 1080}}) {
    player_.Resize(size);
    Open(String(GetParam().screen));
    GameView& view = GameView::GetInstance();
    const float scale = static_cast<float>(size.width) / static_cast<float>(view.GetGameWidth());
    const auto& texts = player_.Texts();
    const auto drawn =
        std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.text.Contains(title); });
    ASSERT_NE(drawn, texts.end()) << size.width;
    // Below the bar, unless the screen is too low to hold the window there; then ending at its bottom edge.
    const float top = drawn->y / scale - kTitleMiddle, rounding = 0.5f / scale;
    const float lowest = static_cast<float>(view.GetGameHeight() - GetParam().height);
    EXPECT_GE(top + rounding, std::min(static_cast<float>(strip.Bottom()), lowest)) << size.width;
    EXPECT_LE(top - rounding, lowest) << size.width;
    player_.CloseAll();
    AwaitScreen();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsBelowTheStatusBarTest,
                         testing::Values(TitledWindow{u"VipSelect", u"特別な招待をする", 233},
                                         TitledWindow{u"Manual", u"遊び方", 240},
                                         TitledWindow{u"CompanyInfo", u"全体情報", 230},
                                         TitledWindow{u"TodaysInfo", u"本日のパーク情報", layout::kScreenWindowHeight},
                                         TitledWindow{u"SNS", u"SNSﾚﾋﾞｭｰのテスト", layout::kScreenWindowHeight},
                                         TitledWindow{u"VipStart", u"招待客", layout::kScreenWindowHeight}),
                         [](const auto& info) { return String(info.param.screen).ToUtf8(); });

// The settings list, lowered to clear the bar, would reach the bottom edge of the lowest screens lying on their side.
class SettingsListTest : public ScreenFixtureOf<testing::Test> {};

TEST_F(SettingsListTest, KeepsItsBottomOffTheLowestScreensEdge) {
  constexpr int kHeight = 240, kTitleMiddle = 14, kLeastMargin = 3;
  Open(String(u"SettingList"));
  GameView& view = GameView::GetInstance();
  const float scale = static_cast<float>(player_.GetOptions().size.width) / static_cast<float>(view.GetGameWidth());
  const String title = LT(u"設定");
  const auto& texts = player_.Texts();
  const auto drawn = std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.text == title; });
  ASSERT_NE(drawn, texts.end());
  const float bottom = drawn->y / scale - kTitleMiddle + kHeight;
  EXPECT_LE(bottom, static_cast<float>(view.GetGameHeight() - kLeastMargin)) << view.GetGameHeight();
}

}  // namespace
}  // namespace merrow
