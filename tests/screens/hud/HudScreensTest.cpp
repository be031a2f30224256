#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <tuple>
#include <utility>

#include "R/Uisozai.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/MenuData.h"
#include "park/tables/TalkData.h"
#include "park/tables/TipsData.h"
#include "park/util/Format.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/feed/SubFormReviewBar.h"
#include "screens/hud/SubFormDialogSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "screens/hud/SubFormSubMenuSub.h"
#include "screens/hud/SubFormTalkSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "screens/hud/TipRotation.h"
#include "screens/park/GameForm.h"
#include "support/ScreenFixture.h"
#include "support/VisibleRect.h"
#include "ui/forms/FormManager.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

class HudScreensTest : public ScreenFixture {
 protected:
  static bool IsParkOnTop() { return AppData::GetInstance().IsTopFormGame(); }
};

TEST_F(HudScreensTest, DialogAnswersOnceAndBackAnswersNothing) {
  using Result = SubFormDialogSub::Result;
  List<Result> answers;
  const auto ask = [&](int type) {
    SubFormDialogSub::Show(type, u"Shall we?", [&](Result answer) { answers.Add(answer); });
    AwaitScreen();
  };
  ask(SubFormDialogSub::kQuestion);
  Tap(u"No");
  ask(SubFormDialogSub::kQuestion);
  Press("escape");
  ask(SubFormDialogSub::kNotice);
  Press("1");  // The key of a second button, which a notice lacks.
  Tap(u"OK");
  EXPECT_EQ(answers, (List<Result>{Result::No, Result::Yes}));
  EXPECT_TRUE(IsParkOnTop());
}

// A 94-pixel button 11 pixels further right would stand past the window's right edge.
TEST_F(HudScreensTest, NoticeButtonTakesTheQuestionsRightHandPlace) {
  const auto centreOf = [&](const String& caption) {
    const auto& texts = player_.Texts();
    const auto found =
        std::find_if(texts.begin(), texts.end(), [&](const auto& drawn) { return drawn.text == caption; });
    if (found == texts.end()) throw std::runtime_error("no " + caption.ToUtf8() + " on screen");
    return std::pair{found->x, found->y};
  };
  SubFormDialogSub::Show(SubFormDialogSub::kQuestion, u"Shall we?", nullptr);
  AwaitScreen();
  const auto yes = centreOf(u"Yes");
  Press("escape");
  Open(u"DialogOK");
  const auto ok = centreOf(u"OK");
  EXPECT_NEAR(ok.first, yes.first, 1);
  EXPECT_NEAR(ok.second, yes.second, 1);
}

// At the usual place the bar would reach over the top of the buttons down the right edge.
TEST_F(HudScreensTest, InformationBarStandsAboveTheSideMenu) {
  constexpr float kCaptionTop = 30, kCaptionHalfHeight = 5, kBarHeight = 50;
  Open(u"InformationBar");
  const int gameHeight = GameView::GetInstance().GetGameHeight();
  const float scale = static_cast<float>(player_.GetOptions().size.height) / static_cast<float>(gameHeight);
  // The status bar's board has the same caption, further left.
  float captionY = -1, captionX = -1;
  for (const auto& drawn : player_.Texts()) {
    if (drawn.text == LT(u"滞在数") && drawn.x > captionX) std::tie(captionX, captionY) = std::pair{drawn.x, drawn.y};
  }
  ASSERT_GE(captionY, 0);
  const float barTop = captionY / scale - kCaptionHalfHeight - kCaptionTop;
  EXPECT_LE(barTop + kBarHeight, GameForm::SideMenuTop(gameHeight));
}

// On a portrait screen the feed and promotion buttons stand down the right edge from the bar's usual top, over its
// figures, and the bar stands just under the point strip.
TEST_F(HudScreensTest, PortraitInformationBarStandsLeftOfTheFeedButtonsAndUnderThePointStrip) {
  constexpr float kCaptionTop = 30, kCaptionHalfHeight = 5, kPointStripTop = 28;
  constexpr int kPointStripFrame = 1;
  const Rect strip = VisibleRect(*R::Uisozai::StatusBar(), *R::Uisozai::ImgStatusBar(), kPointStripFrame);
  const Rect bar = VisibleRect(*R::Uisozai::InformationBar(), *R::Uisozai::ImgInformationBar(), 0);
  for (const PixelSize size : {PixelSize{600, 1000}, PixelSize{800, 1280}}) {
    player_.Resize(size);
    Open(u"InformationBar");
    const int gameWidth = GameView::GetInstance().GetGameWidth();
    const float scale = static_cast<float>(size.width) / static_cast<float>(gameWidth);
    const auto& texts = player_.Texts();
    // The status bar's board has the same caption, further left.
    const auto caption = std::max_element(texts.begin(), texts.end(), [](const auto& a, const auto& b) {
      return (a.text == LT(u"滞在数") ? a.x : -1) < (b.text == LT(u"滞在数") ? b.x : -1);
    });
    ASSERT_EQ(caption->text, LT(u"滞在数")) << size.width;
    // The count stands right-aligned on the caption's line.
    float figureX = -1;
    for (const auto& drawn : texts) {
      if (std::abs(drawn.y - caption->y) < 1) figureX = std::max(figureX, drawn.x);
    }
    EXPECT_LT(figureX / scale, SubFormReviewBar::PortraitLeft(gameWidth)) << size.width;
    const float barTop = caption->y / scale - kCaptionHalfHeight - kCaptionTop;
    EXPECT_GE(barTop + bar.Top(), kPointStripTop + strip.Bottom()) << size.width;
    player_.CloseAll();
    AwaitScreen();
  }
}

TEST_F(HudScreensTest, TimedToastClosesByItself) {
  Open(New<SubFormToastSub>(u"Hello", SubFormToastSub::Style::Promotion, 60, -1, 6));
  EXPECT_TRUE(player_.Sees(u"Hello"));
  player_.Frames(50);
  EXPECT_TRUE(IsParkOnTop());
}

TEST_F(HudScreensTest, TalkCompletesThenTurnsThenCloses) {
  const String longPage(u'a', 100);
  ScopedValue pages(Data::Talk[0].text, Array<String>{longPage, longPage});
  AppData::GetInstance().SetSaveFlag(GameFlag::NewCustomerLocked, true);
  Open(New<SubFormTalkSub>(0));
  int presses = 0;
  for (; !IsParkOnTop() && presses < 10; ++presses) {
    player_.Key("enter");
    player_.Frames(2);
  }
  EXPECT_EQ(presses, 4);
  EXPECT_FALSE(AppData::GetInstance().CheckSaveFlag(GameFlag::NewCustomerLocked));
}

TEST_F(HudScreensTest, MenuOutlivesItsSubMenuButNotAChosenScreen) {
  Data::Menu[MenuData::ID_MAILBOX].ChangeState(MenuData::STATE_LOCKED);
  Open(New<SubFormMenuSub>(0));
  Tap(u"Info");
  Tap(u"???");
  EXPECT_FALSE(Data::Menu[MenuData::ID_MAILBOX].Executed());
  Tap(u"Records");
  EXPECT_TRUE(player_.Sees(u"High Score"));
  Press("escape");
  EXPECT_TRUE(player_.Sees(u"Events"));
  Press("escape");

  Open(New<SubFormMenuSub>());
  ASSERT_TRUE(player_.Sees(u"Records"));
  Tap(u"Today's Park");
  player_.WaitForForm("TodaysInfo");
  CharaData& guest = *Data::Chara.FindFirst([](const CharaData& chara) { return chara.CanBeFan(); });
  guest.Find();
  guest.DailyEnterCount = 3;
  Press("right");
  EXPECT_TRUE(player_.Sees(u"Total"));
  Press("escape");
  EXPECT_TRUE(IsParkOnTop());
  EXPECT_TRUE(Data::Menu[Rows::Menu::kTodaysInfo].Executed());
}

TEST_F(HudScreensTest, MenuStatesRollUpLocksAndNewMarks) {
  constexpr int kInfoTab = 2;
  const auto infoTab = [] { return SubFormMenuSub::GetMenuStates()[kInfoTab]; };
  for (MenuData* menu : Data::Menu[Rows::Menu::kInfoTab].EnumerateChildren()) menu->ChangeState(MenuData::STATE_LOCKED);
  EXPECT_EQ(infoTab(), MenuStates::kNothing);

  // A mark inside the sub menu does not show outside it.
  Data::Menu[Rows::Menu::kRecords].Find(/*isNew=*/false);
  Data::Menu[MenuData::ID_HIGHSCORE].Find(/*isNew=*/true);
  EXPECT_EQ(infoTab(), MenuStates::kOpen);

  MenuData& today = Data::Menu[Rows::Menu::kTodaysInfo];
  today.Find(/*isNew=*/true);
  EXPECT_EQ(infoTab(), MenuStates::kNews);
  today.deleteNew_ = true;
  EXPECT_EQ(infoTab(), MenuStates::kOpen);
}

TEST_F(HudScreensTest, GuidingTipsTakeEverySecondPick) {
  std::vector<TipsData> rows(4);
  for (int id = 0; id < std::ssize(rows); ++id) rows[id].id = id;
  rows[2].flag = TipsData::FLAG_NAVIGATION;
  rows[3].mute = true;
  DataTable<TipsData> loaded = std::exchange(Data::Tips, DataTable<TipsData>(rows));
  const ScopeGuard restore([&] { Data::Tips = std::move(loaded); });

  TipRotation tips;
  List<int> picks;
  for (int i = 0; i < 6; ++i) picks.Add(tips.Next()->id);
  EXPECT_EQ(picks, (List<int>{0, 2, 1, 2, 0, 2}));
}

TEST_F(HudScreensTest, FailedAutomaticSaveIsToldOnce) {
  // A file in the folder's place makes every write fail, whoever runs the test.
  const std::filesystem::path folder = folder_.Path();
  std::filesystem::remove_all(folder);
  std::ofstream{folder};

  AppData& apdat = AppData::GetInstance();
  apdat.SaveGame(/*automatic=*/true, /*immediate=*/true);
  apdat.FlushAutoSave();
  AwaitScreen();
  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);

  EXPECT_TRUE(player_.Sees(u"could not be saved"));
  Tap(u"OK");
  EXPECT_TRUE(IsParkOnTop());
}

// The board beside the money groups its figures as the money does.
TEST_F(HudScreensTest, StatusBoardGroupsItsFigures) {
  GrowSamplePark();
  player_.Until(10);
  AwaitScreen();
  const int popularity = AppData::GetInstance().GetPopularity();
  ASSERT_GE(popularity, 1000);
  EXPECT_TRUE(player_.Sees(Comma(popularity))) << player_.Describe();
  EXPECT_FALSE(player_.Sees(Concat(popularity)));
}

}  // namespace
}  // namespace merrow
