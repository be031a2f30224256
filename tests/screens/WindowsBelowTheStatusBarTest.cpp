#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "R/Uisozai.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/util/Define.h"
#include "playtest/Player.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "support/VisibleRect.h"
#include "ui/layout/Elements.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

struct TitledWindow {
  const char16_t* screen;
  const char16_t* title;  // Or another line of the window, centred `textMiddle` below its top.
  int height;
  float textMiddle = 14;  // A title stands centred on this line of the window.
};

void PrintTo(const TitledWindow& window, std::ostream* out) { *out << String(window.screen).ToUtf8(); }

// Windows that, centred on a screen lying on its side, would reach over the status bar's lower edge.
class WindowsBelowTheStatusBarTest : public ScreenFixtureOf<testing::TestWithParam<TitledWindow>> {};

// At the first window size, at 1280 x 800 and on a full-HD screen, which is a little lower.
TEST_P(WindowsBelowTheStatusBarTest, TheWindowsTopStandsBelowTheBar) {
  const Rect strip = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), 0);
  const String title = LT(String(GetParam().title));
  for (const PixelSize size : {player_.GetOptions().size, PixelSize{1280, 800}, PixelSize{1920, 1080}}) {
    player_.Resize(size);
    Open(String(GetParam().screen));
    GameView& view = GameView::GetInstance();
    const float scale = static_cast<float>(size.width) / static_cast<float>(view.GetGameWidth());
    const auto& texts = player_.Texts();
    const auto drawn =
        std::find_if(texts.begin(), texts.end(), [&](const auto& text) { return text.text.Contains(title); });
    ASSERT_NE(drawn, texts.end()) << size.width;
    // Below the bar, and no lower than it must be: a window too tall for the room under the bar would meet the bar,
    // and its foot reach past the bottom edge of the screen instead. At these sizes each has the room, and its frame
    // closes on the screen.
    const float top = drawn->y / scale - GetParam().textMiddle, rounding = 0.5f / scale;
    const float lowest = static_cast<float>(view.GetGameHeight() - GetParam().height);
    EXPECT_GE(top + rounding, static_cast<float>(strip.Bottom())) << size.width;
    EXPECT_LE(top - rounding, std::max(static_cast<float>(strip.Bottom()), lowest)) << size.width;
    EXPECT_LE(top - rounding, lowest) << size.width << ": the foot reaches past the bottom edge";
    player_.CloseAll();
    AwaitScreen();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsBelowTheStatusBarTest,
                         testing::Values(TitledWindow{u"VipSelect", u"特別な招待をする", 233},
                                         TitledWindow{u"Manual", u"遊び方", 237},
                                         TitledWindow{u"CompanyInfo", u"全体情報", 230},
                                         TitledWindow{u"TodaysInfo", u"本日のパーク情報", layout::kScreenWindowHeight},
                                         TitledWindow{u"SNS", u"SNSﾚﾋﾞｭｰのテスト", layout::kScreenWindowHeight},
                                         TitledWindow{u"VipStart", u"招待客", layout::kScreenWindowHeight},
                                         // The advice, centred on the plate 180 to 210 below the top.
                                         TitledWindow{u"BuildGuide3", u"通路に設備をおきましょう", 220, 195}),
                         [](const auto& info) { return String(info.param.screen).ToUtf8(); });

// The settings list, lowered to clear the bar, is too tall for the room under it on the lowest screens lying on their
// side: its rows close up, so that it stands below the bar with its frame clear of the bottom edge.
class SettingsListTest : public ScreenFixtureOf<testing::Test> {};

TEST_F(SettingsListTest, StandsBelowTheBarWithItsFrameClearOfTheBottomEdge) {
  // The list's parts above and below its rows, and the frame round it, in the game's pixels.
  constexpr float kTitleMiddle = 14, kHeader = 28, kFoot = 36, kFrame = 2, kBottomMargin = 4;
  const Rect strip = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), 0);
  const auto& names = Define::SETTING_ITEM_NAMES;
  for (const PixelSize size : {player_.GetOptions().size, PixelSize{1280, 800}, PixelSize{1920, 1080}}) {
    player_.Resize(size);
    Open(String(u"SettingList"));
    GameView& view = GameView::GetInstance();
    const float scale = static_cast<float>(size.width) / static_cast<float>(view.GetGameWidth());
    const auto& texts = player_.Texts();
    const auto shown = [&](const String& text) {
      const auto drawn = std::ranges::find_if(texts, [&](const auto& line) { return line.text == LT(text); });
      return drawn == texts.end() ? nullptr : &*drawn;
    };
    const Player::DrawnText *title = shown(u"設定"), *first = shown(names[0]), *last = shown(names[names.Length() - 1]);
    ASSERT_TRUE(title && first && last) << size.width << " shows " << player_.Describe();
    const float top = title->y / scale - kTitleMiddle, rounding = 0.5f / scale;
    const float rowHeight = (last->y - first->y) / scale / static_cast<float>(names.Length() - 1);
    const float frameBottom = top + kHeader + rowHeight * static_cast<float>(names.Length()) + kFoot + kFrame;
    EXPECT_GE(top + rounding, static_cast<float>(strip.Bottom())) << size.width;
    EXPECT_LE(frameBottom - rounding, static_cast<float>(view.GetGameHeight()) - kBottomMargin) << size.width;
    EXPECT_GE(rowHeight + rounding, 21) << size.width << ": the rows close up so far that their choices meet";
    player_.CloseAll();
    AwaitScreen();
  }
}

struct SettingsView {
  const char* language;
  PixelSize size;
};

void PrintTo(const SettingsView& view, std::ostream* out) {
  *out << view.language << " " << view.size.width << "x" << view.size.height;
}

class SettingsListFitTest : public testing::TestWithParam<SettingsView> {
 protected:
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = GetParam().language}, .size = GetParam().size}};
};

// Standing or lying on its side, in either language, the settings list stands whole inside the window, and each row's
// name ends a few pixels before the row's first button: 自動セーブ and 画面サイズ, in full width as wide as their box,
// ran up to their buttons' rims.
TEST_P(SettingsListFitTest, StandsInsideTheWindowWithEachNameClearOfItsButtons) {
  // In the game's pixels: the gap, and the window's frame beyond the panels, which is thinnest at the foot.
  constexpr float kLeastGap = 4, kFrame = 2, kRounding = 0.5f;
  const float width = static_cast<float>(GetParam().size.width), height = static_cast<float>(GetParam().size.height);
  player_.NewPark();
  player_.Open(u"SettingList");
  const float scale = width / static_cast<float>(GameView::GetInstance().GetGameWidth());
  std::vector<RectangleF> panels, buttons, texts;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name.StartsWith(u"template_setting_bg"))
      panels.push_back(drawn.box);
    if (drawn.kind == DrawnBox::Kind::Text) texts.push_back(drawn.box);
    if (drawn.kind == DrawnBox::Kind::Picture && drawn.name.StartsWith(u"template_setting_button"))
      buttons.push_back(drawn.box);
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  player_.Frames(1);
  drawnBoxObserver = nullptr;

  // The rows' panel and the explanation's, with the window's frame round them.
  ASSERT_FALSE(panels.empty());
  const float frame = kFrame * scale - kRounding;
  for (const RectangleF& panel : panels) {
    EXPECT_GE(panel.left, frame);
    EXPECT_GE(panel.top, frame);
    EXPECT_LE(panel.right, width - frame);
    EXPECT_LE(panel.bottom, height - frame) << "the list's foot is cut";
  }
  // A row's buttons begin at the left end of the pieces beside its name; its name is the text that ends left of them.
  int rows = 0;
  for (const RectangleF& text : texts) {
    const float middle = (text.top + text.bottom) / 2;
    float firstButton = width;
    for (const RectangleF& piece : buttons) {
      if (piece.top <= middle && middle <= piece.bottom) firstButton = std::min(firstButton, piece.left);
    }
    if (firstButton == width || text.left >= firstButton) continue;  // No row of buttons, or a button's caption.
    ++rows;
    EXPECT_GE(firstButton - text.right, kLeastGap * scale - kRounding)
        << "a name ends at " << text.right << ", its row's first button begins at " << firstButton;
  }
  EXPECT_EQ(rows, 6) << "the rows with two choices";
}

INSTANTIATE_TEST_SUITE_P(Views, SettingsListFitTest,
                         testing::Values(SettingsView{"ja", {720, 1280}}, SettingsView{"en", {720, 1280}},
                                         SettingsView{"ja", {1280, 800}}, SettingsView{"en", {1280, 800}}),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" + std::to_string(info.param.size.width) +
                                  "x" + std::to_string(info.param.size.height);
                         });

}  // namespace
}  // namespace merrow
