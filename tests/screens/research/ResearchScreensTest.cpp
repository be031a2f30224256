#include <gtest/gtest.h>

#include <optional>

#include "R/Uisozai.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/Image.h"
#include "park/rules/FacilityBonus.h"
#include "park/rules/Research.h"
#include "park/state/AppData.h"
#include "park/tables/Data.h"
#include "park/tables/MailData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "playtest/Player.h"
#include "screens/research/SubFormGetSubjectSub.h"
#include "screens/research/SubFormMailBoxSub.h"
#include "screens/research/SubFormResearchListSub.h"
#include "support/ButtonTouch.h"
#include "support/ScreenFixture.h"
#include "support/VisibleRect.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {
namespace {

class ResearchScreensTest : public ScreenFixture {
 protected:
  static constexpr int kPlenty = 500;

  ResearchScreensTest() {
    for (PowerData& power : Data::Power) power.Find(false);
    SetPoints(kPlenty);
  }

  static AppData& Park() { return AppData::GetInstance(); }
  static FacilityData& Ride() { return Data::Facility[Rows::Facility::kTeacups]; }
  static ResearchData& Research() { return *Ride().GetResearchData(); }
  static SubjectData& Subject(int index = 0) { return Data::Subject[Research().subjectIds[index]]; }
  static int Stars() { return Research().GetSpecial(Subject().powerId); }

  static void SetPoints(int points) {
    for (int kind = 0; kind < kResearchPointKinds; ++kind) {
      const PointType type = PointTypeOfCost(kind);
      Park().SubPoint(type, Park().GetPoint(type));
      Park().AddPoint(type, points, false);
    }
  }
  static int Points() {
    int sum = 0;
    for (int kind = 0; kind < kResearchPointKinds; ++kind) sum += Park().GetPoint(PointTypeOfCost(kind));
    return sum;
  }
  static void SetChance(int percent) { Subject().firstPowerRatio = Subject().lastPowerRatio = percent; }

  // Answers whatever opens until that screen comes.
  void GoOnTo(const std::string& name) {
    for (int presses = 0; presses < 100 && !IsOnTop(name); ++presses) {
      Press(IsOnTop("Toast") || IsOnTop("GetReward") || IsOnTop("GetSub") ? "escape" : "enter");
    }
    ASSERT_TRUE(IsOnTop(name)) << player_.TopFormName();
    AwaitScreen();
  }
  void ChooseFirstSubject() {
    Open(list_ = New<SubFormResearchListSub>(Ride().id));
    Tap(Subject().GetPowerData()->name);
    Tap(Subject().GetPowerData()->name);
  }

  Ref<SubFormResearchListSub> list_;
};

TEST_F(ResearchScreensTest, SubjectsOpenByLevelAndFinishedOnesComeLast) {
  Ride().SetLevel(2);
  Research().AddSpecial(Subject(1).id, Subject(1).maxStars);
  List<int> order, open;
  for (const SubjectEntry& entry : ListSubjects(Ride())) {
    order.Add(entry.index_);
    if (entry.enable_) open.Add(entry.index_);
  }
  EXPECT_EQ(order, (List<int>{0, 2, 3, 4, 1}));
  EXPECT_EQ(open, (List<int>{0, 2}));
}

TEST_F(ResearchScreensTest, RangeStarBringsItsPieces) {
  const SubjectData& range = Data::Subject[Rows::Subject::kRange];
  const int before = Ride().Stock;
  EXPECT_EQ(GrantStarStock(Research(), Subject()), 0);
  Research().SetSpecial(SpecialPowerType::Range, 1);
  GrantStarStock(Research(), range);
  EXPECT_EQ(Ride().Stock, before + range.effectValues[1]);
}

TEST_F(ResearchScreensTest, TicketMakesSureOfTheStarAndThePointsAreStillPaid) {
  SetChance(0);
  Park().AddResearchTicket(2);
  const int left = Points() - TotalResearchCost(Research(), Subject());
  ChooseFirstSubject();
  Tap(u"Use");
  Tap(u"Start");
  GoOnTo("ResearchList");
  EXPECT_EQ(Stars(), 1);
  EXPECT_EQ(Park().GetResearchTicketsStock(), 1);
  EXPECT_EQ(Points(), left);
  EXPECT_EQ(Research().ResearchCnt, 1);
  EXPECT_EQ(list_->GetResult(), Ordinal(SubFormResearchListSub::Result::Research));
}

TEST_F(ResearchScreensTest, TicketKeyDoesNothingWithoutATicketAndFailureFillsTheGauge) {
  SetChance(0);
  const int cost = TotalResearchCost(Research(), Subject());
  ChooseFirstSubject();
  Press("1");
  Tap(u"Start");
  GoOnTo("ResearchList");
  EXPECT_EQ(Stars(), 0);
  EXPECT_EQ(Research().ResearchCnt, 1);
  EXPECT_EQ(Park().GetResearchTicketGauge(), cost);
}

TEST_F(ResearchScreensTest, BackingOutOrBeingShortCostsNothing) {
  Park().AddResearchTicket(1);
  ChooseFirstSubject();
  Tap(u"Use");
  Press("escape");
  EXPECT_EQ(Park().GetResearchTicketsStock(), 1);
  EXPECT_EQ(Points(), kPlenty * kResearchPointKinds);
  Press("escape");

  SetPoints(1);
  ChooseFirstSubject();
  EXPECT_TRUE(IsOnTop("Talk")) << player_.TopFormName();
  EXPECT_EQ(Points(), kResearchPointKinds);
  EXPECT_EQ(Research().ResearchCnt, 0);
}

TEST_F(ResearchScreensTest, FreeResearchSkipsTheAnimation) {
  SetChance(100);
  Subject().GetPowerData()->costValue = Array<int>{0, 0, 0, 0};
  ChooseFirstSubject();
  Tap(u"Start");
  EXPECT_TRUE(IsOnTop("ResearchResult")) << player_.TopFormName();
  GoOnTo("ResearchList");
  EXPECT_EQ(Stars(), 1);
}

TEST_F(ResearchScreensTest, LastLevelBringsABonus) {
  Ride().SetLevel(Research().maxLevel - 1);
  Research().ResearchCnt = ResearchData::GetBaseCount(Research().maxLevel) - 1;
  ChooseFirstSubject();
  Tap(u"Start");
  GoOnTo("AttractionBonus");
  GoOnTo("ResearchList");
  EXPECT_TRUE(Ride().IsMaxLevel());
  EXPECT_EQ(FacilityBonus::GetIds(Ride()).Count(), 1);
}

TEST_F(ResearchScreensTest, ArrowKeysTurnThePagesFullOrEmpty) {
  Open(list_ = New<SubFormResearchListSub>(Array<int>{Ride().id, Ride().id, Ride().id}, 0));
  Press("down");
  Press("left");
  EXPECT_EQ(list_->pageNum_, 2);
  for (PowerData& power : Data::Power) power.ChangeState(BaseData::STATE_UNFOUND);
  for (const int page : {0, 1, 2}) {
    Press("right");
    EXPECT_EQ(list_->pageNum_, page);
  }
}

TEST_F(ResearchScreensTest, EnterDismissesTheAcquisitionAndTheRewardLikeATouch) {
  const int64_t money = Park().GetMoney();
  const std::pair<String, std::string> popUps[] = {{u"Get", "SubFormGetSub"}, {u"GetReward", "SubFormGetRewardSub"}};
  for (const auto& [name, screen] : popUps) {
    player_.Open(name);
    player_.WaitForForm(screen);
    // The first press may only complete the message.
    for (int presses = 0; presses < 3 && IsOnTop(screen); ++presses) Press("enter");
    EXPECT_FALSE(IsOnTop(screen));
  }
  EXPECT_EQ(Park().GetMoney(), money + 5000) << "the sample reward, once";
}

TEST_F(ResearchScreensTest, NewSpecialStandsBesideAFoundFacilityThatOffersIt) {
  const int powerId = Subject().powerId;
  for (FacilityData& facility : Data::Facility) facility.ChangeState(BaseData::STATE_UNFOUND);
  const auto announce = [&] {
    const auto popup = New<SubFormGetSubjectSub>(powerId);
    Open(popup);
    return popup;
  };

  const auto unseen = announce();
  EXPECT_TRUE(unseen->Facilities().IsEmpty());
  EXPECT_FALSE(unseen->IsFacilityVisible());
  Press("enter");
  Press("enter");

  Ride().Find(false);
  const auto seen = announce();
  EXPECT_EQ(seen->Facilities(), (List<FacilityData*>{&Ride()}));
  ASSERT_GE(Ride().thumbnailImgId, 0);
  EXPECT_TRUE(seen->IsFacilityVisible());
  EXPECT_EQ(seen->FacilityImgId(), Ride().thumbnailImgId);
}

class MailScreensTest : public ResearchScreensTest {
 protected:
  static constexpr int kGift = 1234;

  MailScreensTest() {
    for (MailData& mail : Data::Mail) mail.ChangeState(BaseData::STATE_UNFOUND);
    letter_.rewardType = RewardType::Money;
    letter_.rewardNum = kGift;
    letter_.rewardScript = nullptr;
    letter_.Find();
    Open(New<SubFormMailBoxSub>());
  }

  MailData& letter_ = Require(Data::Mail.FindFirst([](const MailData& mail) { return mail.type == MailType::Guest; }));
  const int64_t money_ = Park().GetMoney();
};

TEST_F(MailScreensTest, LetterGivesItsRewardOnceAndCountsAsRead) {
  for (int reading = 0; reading < 2; ++reading) {
    Tap(letter_.GetTitle());
    ASSERT_TRUE(IsOnTop("MailSub")) << player_.TopFormName();
    GoOnTo("MailBox");
    EXPECT_EQ(Park().GetMoney(), money_ + kGift);
  }
  EXPECT_EQ(MailData::GetUnreadNum(), 0);
}

// Nan's first letter is the first one a park gets, and its present waits on the page that the letter opens on.
TEST_F(MailScreensTest, TheFirstLetterOffersItsPresentAtOnce) {
  MailData& nan = Data::Mail[Rows::Mail::kNanFirstSeason];
  nan.Find();
  Open(New<SubFormMailBoxSub>());
  Tap(nan.GetTitle());
  ASSERT_TRUE(IsOnTop("MailSub")) << player_.TopFormName();
  player_.Frames(kOpeningFrames * 3);  // Until the letter is typed out.
  Tap(u"Collect");
  EXPECT_FALSE(nan.CanReceiveReward());
}

TEST_F(MailScreensTest, DeletingAsksFirstAndHandsOverTheReward) {
  TouchButtonOf(Key::ID::_2);  // The delete button.
  Tap(u"No");
  EXPECT_TRUE(letter_.isFound());
  TouchButtonOf(Key::ID::_2);  // The delete button.
  Tap(u"Yes");
  GoOnTo("MailBox");
  EXPECT_EQ(letter_.state_, MailData::STATE_DELETED);
  EXPECT_EQ(Park().GetMoney(), money_ + kGift);
  EXPECT_EQ(SubFormMailBoxSub::GetMenuState(), 0);
}

// The GET! ribbon stands a little into the top of the scene, which clips what passes its edge; the ribbon's top row
// must still show.
TEST_F(ResearchScreensTest, TheGetRibbonShowsWholeAtTheTopOfItsScene) {
  const Image& ribbon = *R::Uisozai::ImgGetEventBack();
  int firstRow = 0;
  const auto rowIsClear = [&](int y) {
    for (int x = 0; x < ribbon.GetWidth(); ++x) {
      if (static_cast<unsigned>(ribbon.GetARGBPixel(x, y)) >> 24 != 0) return false;
    }
    return true;
  };
  while (firstRow < ribbon.GetHeight() && rowIsClear(firstRow)) ++firstRow;
  ASSERT_LT(firstRow, ribbon.GetHeight());

  for (const char16_t* screen : {u"Get", u"GetSubject"}) {
    SCOPED_TRACE(String(screen).ToUtf8());
    Open(String(screen));
    // An element is reported once its children are drawn, so the ribbon's parents come after it, the nearest first.
    std::optional<editor::Rect> ribbonPlace, ribbonClip;
    int ribbonDepth = -1;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int depth) {
      if (!node.bounds) return;
      if (!ribbonPlace && node.pack.At(kNoRow) == Pack::UISOZAI &&
          node.image.At(kNoRow) == R::Uisozai::IMG_GET_EVENT_BACK) {
        ribbonPlace = node.bounds;
        ribbonDepth = depth;
      } else if (ribbonPlace && !ribbonClip && depth < ribbonDepth && node.clips) {
        ribbonClip = node.bounds;
      }
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(1);
    ASSERT_TRUE(ribbonPlace && ribbonClip);
    const int ribbonTop = ribbonPlace->y + firstRow * ribbonPlace->height / ribbon.GetHeight();
    EXPECT_GE(ribbonTop, ribbonClip->y);
    player_.CloseAll();
  }
}

// The researcher stands whole on the face of the footer under the list, clear of its two frame lines: the footer shows
// only the top 20 rows of his picture, which cut him off at his coat where he stood taller.
TEST_F(ResearchScreensTest, TheResearcherStandsWholeInTheListsFooter) {
  constexpr int kFrameLines = 2;
  const Rect figure = WholeVisibleRect(*R::Window::ImgReportChara());
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    player_.Resize(size);
    Open(u"ResearchList");
    // An element is reported once its children are drawn, so the footer comes right after the picture in it.
    std::optional<editor::Rect> picture, footer;
    int pictureDepth = -1;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int depth) {
      if (!node.bounds) return;
      if (!picture && node.pack.At(kNoRow) == Pack::WINDOW && node.image.At(kNoRow) == R::Window::IMG_REPORT_CHARA) {
        picture = node.bounds;
        pictureDepth = depth;
      } else if (picture && !footer && depth < pictureDepth) {
        footer = node.bounds;
      }
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(1);
    ASSERT_TRUE(picture && footer);
    EXPECT_LE(figure.Bottom(), picture->height) << "the footer shows " << picture->height << " rows of him";
    const Rect shown{picture->x + figure.X, picture->y + figure.Y, figure.Width, figure.Height};
    const Rect face{footer->x + kFrameLines, footer->y + kFrameLines, footer->width - 2 * kFrameLines,
                    footer->height - 2 * kFrameLines};
    EXPECT_TRUE(Within(face, shown)) << "from (" << shown.X << ", " << shown.Y << ") " << shown.Width << " x "
                                     << shown.Height << " on a face from (" << face.X << ", " << face.Y << ") "
                                     << face.Width << " x " << face.Height;
    player_.CloseAll();
  }
}

}  // namespace
}  // namespace merrow
