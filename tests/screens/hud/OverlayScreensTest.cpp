#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "park/state/AppData.h"
#include "park/state/ScriptCodes.h"
#include "park/systems/ParkSystem.h"
#include "park/tables/CharaData.h"
#include "park/util/Format.h"
#include "park/tables/Data.h"
#include "park/tables/MailData.h"
#include "park/tables/NewsData.h"
#include "park/util/EnumData.h"
#include "park/util/Script.h"
#include "screens/hud/Parts_DialogueSub.h"
#include "screens/hud/SubFormNewsPopupSub.h"
#include "screens/hud/SubFormNewsSub.h"
#include "screens/hud/SubFormToastSub.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "ui/forms/FormManager.h"

namespace merrow {
namespace {

class OverlayScreensTest : public ScreenFixture {
 protected:
  static bool IsParkOnTop() { return AppData::GetInstance().IsTopFormGame(); }
  bool IsArticleOnTop() const { return IsOnTop("SubFormNewsSub"); }
  bool IsBannerOnTop() const { return IsOnTop("NewsPopup"); }
};

// A toast rises for its fade-in, takes no tap until it has risen, and then leaves at a tap, or by itself when it was
// given a time.
TEST_F(OverlayScreensTest, AToastRisesThenLeavesAtATapOrOnTime) {
  struct Case {
    int span, fadeSpan;
    int fixedFrom;  // The first update on which it has risen.
    int closesOn;   // The update on which it closes by itself; -1 for never.
  };
  constexpr int kWaits = SubFormToastSub::kUntilTapped;
  for (const Case& c : {Case{kWaits, -1, 16, -1}, Case{kWaits, 60, 61, -1}, Case{60, 6, 7, 66}, Case{10, 0, 1, 10}}) {
    SCOPED_TRACE(testing::Message() << "span " << c.span << ", fade-in " << c.fadeSpan);
    const Ref<SubFormToastSub> toast =
        New<SubFormToastSub>(u"Hello", SubFormToastSub::Style::Standard, c.span, -1, c.fadeSpan);
    FormManager::GetInstance().Push(toast);
    // Frames until the toast has had this many updates.
    int updates = 0;
    const auto updateTo = [&](int count) {
      for (int frames = 0; toast->update_ < count && frames < 200; ++frames) player_.Frames(1);
      updates = toast->update_;
    };
    updateTo(1);
    ASSERT_EQ(updates, 1);
    if (c.fadeSpan < 0) {
      // The default rise is a straight fade.
      updateTo(8);
      EXPECT_EQ(toast->Alpha(), 119);
    } else if (c.fadeSpan >= 30) {
      // A tap takes a while to reach a screen that has just come up.
      player_.Tap(u"Hello");
      ASSERT_LT(toast->update_, c.fixedFrom);
      EXPECT_FALSE(toast->IsFinished()) << "a tap before it has risen";
    }
    if (c.fadeSpan != 0) {
      updateTo(c.fixedFrom - 1);
      EXPECT_LT(toast->Alpha(), 255);
    }
    updateTo(c.fixedFrom + 1);
    EXPECT_EQ(toast->Alpha(), 255);
    if (c.closesOn >= 0) {
      updateTo(c.closesOn);
      EXPECT_FALSE(toast->IsFinished());
      updateTo(c.closesOn + 1);
      EXPECT_TRUE(toast->IsFinished());
    } else {
      player_.Frames(120);
      EXPECT_FALSE(toast->IsFinished()) << "one that waits for a tap";
      player_.Tap(u"Hello");
      EXPECT_TRUE(toast->IsFinished());
    }
    AwaitScreen();
    EXPECT_TRUE(IsParkOnTop()) << player_.TopFormName();
  }
}

// A remark that is given a time stays whole until its part has had that many updates and then fades in 15.
TEST_F(OverlayScreensTest, ARemarkFadesAfterItsTimeWithItsBoxAndFace) {
  const Ref<Parts_DialogueSub> remark = New<Parts_DialogueSub>();
  remark->Init();
  remark->Start(0, u"Nothing yet", 45);
  std::vector<int> alphas;
  for (int update = 0; update <= 60; ++update) {
    remark->Update();
    alphas.push_back(remark->Alpha());
  }
  EXPECT_EQ(alphas[44], 255);
  EXPECT_EQ(alphas[45], 255);
  EXPECT_LT(alphas[50], 255);
  EXPECT_GT(alphas[50], 0);
  EXPECT_EQ(alphas[60], 0);

  const Ref<Parts_DialogueSub> lasting = New<Parts_DialogueSub>();
  lasting->Init();
  lasting->Start(0, u"Nothing yet");
  for (int update = 0; update < 100; ++update) lasting->Update();
  EXPECT_EQ(lasting->Alpha(), 255);
}

// The news command marks the article and its mail found, then the banner comes over the article; the banner leaves by
// Back only once it has settled, and the article turns its pages at a tap. While its mail's reward waits, the last
// page stays until the reward is collected, and collecting it closes the article.
TEST_F(OverlayScreensTest, NewsComesAfterItsBannerAndItsLastPageWaitsForAReward) {
  NewsData& news = Data::News[0];
  MailData& mail = *Data::Mail.FindFirst(
      [&](const MailData& row) { return row.type == MailType::News && row.contentId == news.id; });
  ScopedValue pages(news.text, Array<String>{u"First page", u"Second page", u"Third page"});
  ScopedValue reward(mail.rewardNum, 100);
  ScopedValue rewardType(mail.rewardType, RewardType::Money);

  AppData::GetInstance().ExecuteScript(ScriptLine{Ordinal(ScriptCommand::News), news.id});
  player_.WaitForForm("NewsPopup");
  EXPECT_TRUE(news.isFound());
  EXPECT_TRUE(mail.isFound());
  EXPECT_FALSE(mail.isNew());
  player_.Frames(2);
  player_.Key("escape");
  player_.Frames(2);
  EXPECT_TRUE(IsBannerOnTop()) << "Back before the banner has settled";
  player_.Frames(SubFormNewsPopupSub::FIXED_SPAN);
  Press("escape");
  ASSERT_TRUE(IsArticleOnTop()) << player_.TopFormName();

  EXPECT_TRUE(player_.Sees(u"First page"));
  EXPECT_TRUE(player_.Sees(u" 1 / 3"));
  EXPECT_FALSE(player_.Sees(u"Collect"));
  Tap(u"First page");
  EXPECT_TRUE(player_.Sees(u"Second page"));
  Tap(u"Second page");
  EXPECT_TRUE(player_.Sees(u"Third page"));
  EXPECT_TRUE(player_.Sees(u"Collect"));
  Tap(u"Third page");
  EXPECT_TRUE(IsArticleOnTop()) << "the last page while its reward waits";
  const int64_t money = AppData::GetInstance().GetMoney();
  Tap(u"Collect");
  EXPECT_TRUE(mail.ReceivedReward);
  EXPECT_FALSE(IsArticleOnTop());
  player_.Settle();
  EXPECT_EQ(AppData::GetInstance().GetMoney(), money + 100);

  // Once the reward has been collected, the last page closes at a tap.
  Open(New<SubFormNewsSub>(news.id));
  Tap(u"First page");
  Tap(u"Second page");
  Tap(u"Third page");
  EXPECT_TRUE(IsParkOnTop()) << player_.TopFormName();
}

// The guests who stroll across the news picture stay whole in it, coming and going by fading, to either side: one
// walked out through the picture's edge, cut in half by it.
TEST_F(OverlayScreensTest, TheNewsStrollersStayWholeInThePicture) {
  constexpr int kFrames = 400;   // Longer than the longest walk and its wait.
  constexpr float kLanding = 1;  // Boxes land on whole pixels of the window.
  NewsData& news = Data::News[0];
  ScopedValue pages(news.text, Array<String>{u"A page"});
  Open(New<SubFormNewsSub>(news.id));
  std::optional<RectangleF> picture;
  std::vector<RectangleF> strollers;
  // The strollers are drawn over the picture, before the title.
  bool overThePicture = false;
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind == DrawnBox::Kind::Text) overThePicture = false;
    if (drawn.kind != DrawnBox::Kind::Picture) return;
    if (drawn.name.StartsWith(u"thumb_101")) {
      picture = drawn.box;
      overThePicture = true;
    } else if (overThePicture) {
      if (const std::optional<RectangleF> shown = ShownBox(drawn)) strollers.push_back(*shown);
    }
  };
  const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
  int seen = 0;
  for (int frame = 0; frame < kFrames && IsArticleOnTop(); ++frame) {
    player_.Frames(1);
    ASSERT_TRUE(picture) << "no picture drawn";
    for (const RectangleF& figure : strollers) {
      ++seen;
      EXPECT_GE(figure.left, picture->left - kLanding) << "frame " << frame;
      EXPECT_LE(figure.right, picture->right + kLanding) << "frame " << frame;
    }
    strollers.clear();
  }
  EXPECT_GT(seen, 0) << "nobody strolled";
}

// The day's page tells the opening hours from 8 to the closing hour; the ranking lists the kinds of guest that came
// today, most visits first and those with as many in the table's order, with their total, and a remark when nobody came.
TEST_F(OverlayScreensTest, TodaysInfoTellsTheHoursAndRanksTheDaysGuests) {
  ParkSystem::SetClosingTime(21);
  Open(u"TodaysInfo");
  EXPECT_TRUE(player_.Sees(u"Open today 8:00 - 21:00"));
  Press("right");
  EXPECT_FALSE(player_.Sees(u"Total")) << "nobody has come";
  Press("escape");

  List<CharaData*> kinds;
  for (CharaData& chara : Data::Chara) {
    chara.DailyEnterCount = 0;
    if (chara.category == CharaCategory::Customer && kinds.Count() < 3 && !chara.Name().IsNullOrEmpty()) {
      chara.Find(false);
      kinds.Add(&chara);
    }
  }
  ASSERT_EQ(kinds.Count(), 3);
  kinds[0]->DailyEnterCount = 2;
  kinds[1]->DailyEnterCount = 5;
  kinds[2]->DailyEnterCount = 2;
  Open(u"TodaysInfo");
  Press("right");
  ASSERT_TRUE(player_.Sees(u"Total"));
  const auto rowOf = [&](const CharaData* kind) {
    for (const auto& drawn : player_.Texts()) {
      if (drawn.text == kind->Name()) return drawn.y;
    }
    ADD_FAILURE() << kind->Name().ToUtf8() << " is not listed";
    return 0.0f;
  };
  EXPECT_LT(rowOf(kinds[1]), rowOf(kinds[0]));
  EXPECT_LT(rowOf(kinds[0]), rowOf(kinds[2]));
  EXPECT_TRUE(player_.SeesFigure(u"9"));
}

}  // namespace
}  // namespace merrow
