#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "R/Icon.h"
#include "R/Thumbnail.h"
#include "R/Uisozai.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/ResourceManager.h"
#include "park/rules/FacilityBonus.h"
#include "park/rules/Research.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MailData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SubjectData.h"
#include "park/util/Format.h"
#include "playtest/Player.h"
#include "screens/hud/SubFormNews.h"
#include "screens/research/SubFormGetSub.h"
#include "screens/research/SubFormGetSubjectSub.h"
#include "screens/research/SubFormMailBoxSub.h"
#include "screens/research/SubFormResearchListSub.h"
#include "support/ButtonTouch.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "support/TextClearance.h"
#include "support/VisibleRect.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/MyTextLayout.h"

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

// A tab counts the mails of its kind that are in the box, read or not, while the park counts the unread ones beside its
// mail entry: reading a letter and taking its present leaves the letter in its tab's count.
TEST_F(MailScreensTest, TabsCountTheirMailsReadOrNotWhereTheParkCountsTheUnread) {
  struct MailBoxCounts : SubFormMailBoxSub {
    int Count(MailType type) const { return tabNums_[Ordinal(type)]; }
  };
  player_.CloseAll();
  Require(Data::Mail.FindFirst([](const MailData& mail) { return mail.type == MailType::News; })).Find();
  const Ref<MailBoxCounts> box = New<MailBoxCounts>();
  Open(box);
  ASSERT_EQ(MailData::GetUnreadNum(), 2);
  Tap(letter_.GetTitle());
  GoOnTo("MailBox");
  ASSERT_EQ(Park().GetMoney(), money_ + kGift) << "the present is taken";
  EXPECT_EQ(MailData::GetUnreadNum(), 1);
  EXPECT_EQ(box->Count(MailType::Guest), 1);
  EXPECT_EQ(box->Count(MailType::News), 1);
}

// Every mail read in the box, the letters paged to in the letter screen included, leaves none unread, and none comes
// back unread with the saved park.
TEST_F(MailScreensTest, ReadingEveryMailOfTheBoxLeavesNoneUnreadAlsoAfterLoading) {
  const auto isGuest = [](const MailData& mail) { return mail.type == MailType::Guest; };
  const auto isNews = [](const MailData& mail) { return mail.type == MailType::News; };
  MailData& secondLetter =
      Require(Data::Mail.FindFirst([&](const MailData& mail) { return isGuest(mail) && &mail != &letter_; }));
  MailData& notice = Require(Data::Mail.FindFirst(isNews));
  for (MailData* mail : {&secondLetter, &notice}) {
    mail->rewardNum = 0;
    mail->rewardScript = nullptr;
    mail->Find();
  }
  ASSERT_EQ(MailData::GetUnreadNum(), 3);
  player_.CloseAll();
  Open(New<SubFormMailBoxSub>());

  Tap(secondLetter.GetTitle());
  ASSERT_TRUE(IsOnTop("MailSub")) << player_.TopFormName();
  Press("right");  // On to the other letter, which is read there and not in the box.
  player_.Frames(kOpeningFrames * 8);
  Tap(u"Collect");
  GoOnTo("MailBox");
  Tap(notice.GetTitle());
  ASSERT_TRUE(IsOnTop("NewsSub")) << player_.TopFormName();
  GoOnTo("MailBox");
  EXPECT_EQ(MailData::GetUnreadNum(), 0);

  // The tables are read again with the saved park, so their rows are found anew by id.
  const int ids[] = {letter_.id, secondLetter.id, notice.id};
  player_.CloseAll();
  player_.Save();
  player_.Restart();
  player_.ContinuePark();
  EXPECT_EQ(MailData::GetUnreadNum(), 0);
  for (const int id : ids) EXPECT_TRUE(Data::Mail[id].isFound()) << id;
}

// The letter paper shows no mark for a page that follows, so each of Nan's letters is one page that fits its sheet,
// and its present waits on the page that the letter opens on.
TEST_F(MailScreensTest, EachOfNansLettersOffersItsPresentOnItsOnlyPage) {
  constexpr int kLetterText = 6;
  for (const int row : {Rows::Mail::kNanFirstSeason, Rows::Mail::kNanBenches, Rows::Mail::kNanOldFair,
                        Rows::Mail::kNanCoaster, Rows::Mail::kNanYoungVane, Rows::Mail::kNanFiveStars}) {
    MailData& nan = Data::Mail[row];
    SCOPED_TRACE(nan.GetTitle().ToUtf8());
    nan.Find();
    Open(New<SubFormMailBoxSub>());
    Tap(nan.GetTitle());
    ASSERT_TRUE(IsOnTop("MailSub")) << player_.TopFormName();
    player_.Frames(kOpeningFrames * 8);  // Until the letter is typed out.
    const auto letter = As<LayoutForm>(FormManager::GetInstance().GetTopForm());
    EXPECT_EQ(Require(letter.Get()).TextOf(kLetterText).GetMaxPage(), 1);
    Tap(u"Collect");
    EXPECT_FALSE(nan.CanReceiveReward());
    player_.CloseAll();
  }
}

// The present's button hangs from the foot of the letter paper, from its row 175: of the paper it may cover only rows
// of one colour, its edge, and never the airmail border above it.
TEST_F(MailScreensTest, CollectButtonLeavesTheAirmailBorderWhole) {
  constexpr int kButtonWidth = 129, kButtonHeight = 40, kPaperWidth = 232, kPaperHeight = 180, kButtonTop = 175;
  const Image& paper = *R::Window::ImgWindowMail();
  ASSERT_EQ(paper.GetHeight(), kPaperHeight);
  Tap(letter_.GetTitle());
  player_.Frames(kOpeningFrames * 8);  // Until the letter is typed out and the button shows.
  std::optional<editor::Rect> button, sheet;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    if (!node.bounds) return;
    if (node.bounds->GetWidth() == kButtonWidth && node.bounds->GetHeight() == kButtonHeight) button = node.bounds;
    if (node.bounds->GetWidth() == kPaperWidth && node.bounds->GetHeight() == kPaperHeight) sheet = node.bounds;
  };
  const ScopeGuard stop([] { ElementNode::drawObserver_ = nullptr; });
  player_.Frames(1);
  ASSERT_TRUE(button && sheet);
  ASSERT_EQ(button->GetY() - sheet->GetY(), kButtonTop);
  const int left = button->GetX() - sheet->GetX(), right = left + kButtonWidth;
  ASSERT_GE(left, 0);
  ASSERT_LE(right, paper.GetWidth());
  for (int y = std::max(0, button->GetY() - sheet->GetY()); y < paper.GetHeight(); ++y) {
    for (int x = left; x < right; ++x) {
      ASSERT_EQ(paper.GetARGBPixel(x, y), paper.GetARGBPixel(left, y)) << "the button covers row " << y << " at " << x;
    }
  }
}

// The label of a letter's Collect button, which a news article's shares, stands a few pixels clear of the present
// beside it. In Japanese it names what is taken before the verb: a label that began with the particle
// read as if the present's picture were a word of it.
TEST(CollectButtonTest, TheLabelStandsClearOfThePresent) {
  constexpr int kTypedOut = 160;  // Frames until the letter is typed out and the button shows.
  const std::u16string_view label = SubFormNews::kCollectLabel;
  EXPECT_EQ(std::u16string_view(u"をがにへでと").find(label.front()), std::u16string_view::npos);
  ExpectTextClearOfThePicturesBeside(u"Mail", kTypedOut, String(SubFormNews::kCollectLabel));
}

// The upkeep row of a research's results writes its caption in a box only 48 wide, between its coin and the figure: a
// caption that has to shrink to fill that box runs into the coin, and one that is too long for the room that the
// widest upkeep leaves, six digits and a comma, runs into the figure.
TEST(ResearchResultTest, TheUpkeepCaptionStandsClearOfItsCoinAndOfTheWidestUpkeep) {
  constexpr int kCounted = 30;  // Frames until the results have counted their figures up.
  constexpr int kSixDigits = 100'000;
  constexpr float kClearPixel = 1;
  const auto costliest = [] {
    for (FacilityData& facility : Data::Facility) {
      if (facility.CalcRegularUpkeep() <= 0) continue;
      while (facility.CalcRegularUpkeep() < kSixDigits) facility.upkeepRate *= 2;
    }
  };
  ExpectTextClearOfThePicturesBeside(u"ResearchResult", kCounted, u"維持費", kClearPixel, costliest);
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

// Each tab's count stands on the tab's left end with a clear pixel between its ring and the tab's icon, with one mail
// of each kind and with more than a screenful: the rings used to touch the icons, as if laid over them.
TEST_F(MailScreensTest, TabCountsStandClearOfTheTabIcons) {
  constexpr int kPlateSize = 30, kIconSize = 16;
  const Image& plate = *R::Uisozai::ImgNumberBg();
  int inkLeft = plate.GetWidth(), inkRight = 0, inkTop = plate.GetHeight(), inkBottom = 0;
  for (int y = 0; y < plate.GetHeight(); ++y) {
    for (int x = 0; x < plate.GetWidth(); ++x) {
      if (static_cast<unsigned>(plate.GetARGBPixel(x, y)) >> 24 == 0) continue;
      inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x + 1);
      inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y + 1);
    }
  }
  const auto news = [](const MailData& mail) { return mail.type == MailType::News; };
  for (const bool many : {false, true}) {
    Require(Data::Mail.FindFirst(news)).Find();
    if (many) {
      for (MailData& mail : Data::Mail) mail.Find();
    }
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
      player_.Resize(size);
      Open(New<SubFormMailBoxSub>());
      std::vector<RectangleF> rings, icons;
      ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
        if (!node.bounds || !dynamic_cast<const SubFormMailBoxSub*>(&form)) return;
        const editor::Rect& at = *node.bounds;
        if (at.GetWidth() == kIconSize && at.GetHeight() == kIconSize) icons.push_back(Edges(at));
        if (at.GetWidth() != kPlateSize || at.GetHeight() != kPlateSize) return;
        // The ring grown by the pixel that must stay clear around it.
        const float perPixel = static_cast<float>(kPlateSize) / static_cast<float>(plate.GetWidth());
        const auto edge = [&](int origin, int ink, float grow) { return origin + ink * perPixel + grow; };
        rings.push_back({edge(at.GetX(), inkLeft, -1), edge(at.GetY(), inkTop, -1), edge(at.GetX(), inkRight, 1),
                         edge(at.GetY(), inkBottom, 1)});
      };
      const ScopeGuard stop([] { ElementNode::drawObserver_ = nullptr; });
      player_.Frames(1);
      ASSERT_EQ(rings.size(), 2u) << size.width;
      for (const RectangleF& ring : rings) {
        for (const RectangleF& icon : icons) {
          EXPECT_FALSE(Overlap(ring, icon)) << size.width << (many ? ", many" : ", two") << ": the ring to "
                                            << ring.right - 1 << " beside the icon from " << icon.left;
        }
      }
      player_.CloseAll();
    }
  }
}

// The mail box's panel leaves a column of the window bare at its right, for the scroll bar. That column must be of one
// colour from under the top frame's gleam down to the bottom frame, with no step where a title bar would end.
TEST_F(ResearchScreensTest, TheMailBoxColumnBesideItsPanelHasNoStep) {
  constexpr int kFrame = 5;  // The outline, the frame's rings and the gleam below the top edge.
  const Image& window = *R::Window::ImgMailBoxWindow();
  // The stretched window's right third lies under the column; its last column of pixels is clear.
  const int column = window.GetWidth() - 1 - kFrame;
  const int colour = window.GetARGBPixel(column, kFrame);
  for (int y = kFrame; y < window.GetHeight() - kFrame; ++y) EXPECT_EQ(window.GetARGBPixel(column, y), colour) << y;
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

// The pixels of a picture that show, where an element of this rectangle draws the whole picture scaled into it.
RectangleF ShownPart(const Image& picture, const editor::Rect& at) {
  const Rect shown = WholeVisibleRect(picture);
  const float perX = static_cast<float>(at.width) / static_cast<float>(picture.GetWidth());
  const float perY = static_cast<float>(at.height) / static_cast<float>(picture.GetHeight());
  return {at.x + shown.X * perX, at.y + shown.Y * perY, at.x + shown.Right() * perX, at.y + shown.Bottom() * perY};
}

std::string Corners(const RectangleF& r) {
  return "(" + std::to_string(static_cast<int>(r.left)) + ", " + std::to_string(static_cast<int>(r.top)) + ")-(" +
         std::to_string(static_cast<int>(r.right)) + ", " + std::to_string(static_cast<int>(r.bottom)) + ")";
}

// The ribbon across the top of an acquisition's scene leaves the picture of what was got whole, in either language and
// either way up: a new facility's thumbnail, and a new special's icon with the found facility that offers it. A
// facility with no thumbnail shows its map chip whole between the ribbon and the scene's foot, a tall one and a flat
// one.
TEST(GetRibbonTest, TheRibbonLeavesThePictureOfWhatWasGotWhole) {
  for (const char* language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    FacilityData& teacups = Data::Facility[Rows::Facility::kTeacups];
    teacups.Find(false);
    const int powerId = Data::Subject[teacups.GetResearchData()->subjectIds[0]].powerId;
    const auto mapChip = [](int facility) {
      const ChipData& chip = Data::Chip[Data::Facility[facility].chipDataId];
      return Res::GetResManager(Pack{chip.res})->GetImage(chip.imgId);
    };
    const auto got = [](int facility) {
      return [facility] { return New<SubFormGetSub>(facility, SubFormGetSub::Type::Facility); };
    };
    // What was got, and the map chip that stands for it where it has no thumbnail.
    const std::tuple<const char*, std::function<Ref<FormBase>()>, const Image*> popUps[] = {
        {"facility", got(teacups.id), nullptr},
        {"special", [&] { return New<SubFormGetSubjectSub>(powerId); }, nullptr},
        // A stall stands with its sign on top, a tree as tall, and a path lies flat at its foot.
        {"stall", got(Rows::Facility::kIceCreamStall), mapChip(Rows::Facility::kIceCreamStall)},
        {"tree", got(Rows::Facility::kOak), mapChip(Rows::Facility::kOak)},
        {"path", got(Rows::Facility::kBrickPath), mapChip(Rows::Facility::kBrickPath)},
    };
    for (const auto& [what, make, picture] : popUps) {
      const Image* const chipPicture = picture;
      for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
        SCOPED_TRACE(std::string(language) + " " + what + " " + std::to_string(size.width));
        player.Resize(size);
        FormManager::GetInstance().Push(make());
        player.Frames(30);
        std::optional<RectangleF> ribbon;
        std::vector<RectangleF> pictures;
        ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
          if (!node.bounds) return;
          const Pack pack = node.pack.At(kNoRow);
          if (pack == Pack::UISOZAI && node.image.At(kNoRow) == R::Uisozai::IMG_GET_EVENT_BACK) {
            ribbon = ShownPart(*R::Uisozai::ImgGetEventBack(), *node.bounds);
          } else if (pack == Pack::THUMBNAIL && node.sheet.At(kNoRow) == R::Thumbnail::SEB_THUMB.index) {
            pictures.push_back(DrawnPicture(*node.bounds, *R::Thumbnail::Thumb(), 0));
          } else if (pack == Pack::THUMBNAIL ||
                     (pack == Pack::ICON && node.sheet.At(kNoRow) == R::Icon::SEB_ICO24X24_BOOK.index)) {
            pictures.push_back(Edges(*node.bounds));
          }
        };
        // A map chip's picture is no element of its own: it and the ribbon are compared where their pixels land.
        std::optional<RectangleF> drawnRibbon;
        std::vector<RectangleF> drawnChips;
        velmo::drawnBoxObserver = [&](const velmo::DrawnBox& drawn) {
          const std::optional<RectangleF> shown = ShownBox(drawn);
          if (!shown) return;
          if (drawn.image.Get() == R::Uisozai::ImgGetEventBack().Get()) drawnRibbon = shown;
          if (!chipPicture || drawn.image.Get() != chipPicture) return;
          drawnChips.push_back(*shown);
          // Its foot may lose at most one row of the picture's own pixels to the scene's edge.
          const float row = (drawn.box.bottom - drawn.box.top) / std::abs(drawn.source.bottom - drawn.source.top);
          if (drawn.clip) {
            EXPECT_LE(shown->bottom, drawn.clip->bottom + row)
                << "the scene cuts off the map chip's foot at " << Corners(*shown);
          }
        };
        const ScopeGuard stopWatching([] {
          ElementNode::drawObserver_ = nullptr;
          velmo::drawnBoxObserver = nullptr;
        });
        player.Frames(1);
        ASSERT_TRUE(ribbon && drawnRibbon);
        ASSERT_FALSE(chipPicture ? drawnChips.empty() : pictures.empty());
        for (const RectangleF& picture : pictures) {
          EXPECT_FALSE(Overlap(*ribbon, picture))
              << "the ribbon at " << Corners(*ribbon) << " over the picture at " << Corners(picture);
        }
        for (const RectangleF& chip : drawnChips) {
          EXPECT_FALSE(Overlap(*drawnRibbon, chip))
              << "the ribbon at " << Corners(*drawnRibbon) << " over the map chip at " << Corners(chip);
        }
        player.CloseAll();
      }
    }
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
