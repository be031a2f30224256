#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "R/Ev.h"
#include "R/Icon.h"
#include "R/Moji.h"
#include "R/Num.h"
#include "R/Window.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/graphics/DrawnBoxObserver.h"
#include "framework/graphics/ResourceManager.h"
#include "park/rules/FacilityBonus.h"
#include "park/state/AppData.h"
#include "park/state/Res.h"
#include "park/state/SaveIndex.h"
#include "park/systems/FacilitySystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MenuData.h"
#include "park/tables/PowerData.h"
#include "park/tables/ResearchData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/SubjectData.h"
#include "park/tables/VehicleData.h"
#include "park/util/Format.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/attractions/Parts_LevelGaugeSub.h"
#include "screens/attractions/SubFormAttractionBonusSub.h"
#include "screens/attractions/SubFormAttractionSettingSub.h"
#include "screens/attractions/SubFormNewAttractionSub.h"
#include "screens/park/InformationForms.h"
#include "support/ButtonTouch.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "support/TempPlayerFolder.h"
#include "support/TextClearance.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

class AttractionScreensTest : public ScreenFixture {
 protected:
  AttractionScreensTest() {
    // Otherwise the new rides would bring announcements.
    for (SeasonEventData& event : Data::SeasonEvent) event.Find(false);
    GrowSamplePark();
    player_.Settle();
  }

  template <class Predicate>
  static Ref<FormUtil::RankingEntry> Placed(Predicate matches) {
    for (const auto& [chipId, location] : World::Current().GetSystem<FacilitySystem>().EnumerateFacilities()) {
      const auto entry = New<FormUtil::RankingEntry>(location, chipId);
      if (matches(*entry)) return entry;
    }
    throw PlaytestFailure("The park has no such facility.");
  }

  static Ref<FormUtil::RankingEntry> Ride() {
    return Placed([](const auto& entry) { return entry.chip_->VehicleNum() > 1; });
  }

  static Ref<FormUtil::RankingEntry> Zone() {
    return Placed(
        [](const auto& entry) { return InformationForms::GetInfoFormType(entry) == InformationForms::Type::Zone; });
  }

  void Inspect(const InformationForms::Entries& entries) {
    FormUtil::SetActiveTabNo(0);
    InformationForms::ShowInformationForm(entries, 0);
    AwaitScreen();
  }
};

TEST_F(AttractionScreensTest, PagingHandsOverBetweenRidesAndZonesAndKeepsTheTab) {
  const auto ride = Ride(), zone = Zone();
  Inspect({ride, zone});
  EXPECT_TRUE(player_.Sees(ride->facility_->Name()));
  Tap(LT(u"詳細"));
  Press("right");  // The first press may only show the focus.
  for (int i = 0; i < 2 && !IsOnTop("ZoneInfo"); ++i) Press("right");
  ASSERT_TRUE(IsOnTop("ZoneInfo"));
  EXPECT_TRUE(player_.Sees(zone->facility_->Name()));
  EXPECT_TRUE(player_.Sees(LT(u"季節ボーナス")));
  Press("escape");
  EXPECT_FALSE(IsOnTop("InfoSub"));
}

// The stars of the level gauge swell, dip and settle as the screen opens, and then stand still.
TEST_F(AttractionScreensTest, TheLevelGaugesStarsPopOutAsTheScreenOpens) {
  FormUtil::SetActiveTabNo(0);
  InformationForms::ShowInformationForm({Ride()}, 0);
  std::vector<int> sizes;
  for (int frame = 0; frame < 2 * kOpeningFrames; ++frame) {
    player_.Frames(1);
    const auto motion =
        ResourceManagerExtension::UpdateImageAnimation(*AppData::resIcon_(), R::Icon::IMG_RESEARCH_STAR);
    ASSERT_TRUE(motion) << "frame " << frame;
    sizes.push_back(motion->scaleX);
  }
  ASSERT_TRUE(IsOnTop("InfoSub")) << player_.TopFormName();
  EXPECT_LT(*std::ranges::min_element(sizes), 100);
  EXPECT_GT(*std::ranges::max_element(sizes), 100);
  EXPECT_EQ(sizes.back(), 100);
}

// Below its research's top level a facility's gauge shows the hook that draws its pips; at the top, the mark instead.
TEST_F(AttractionScreensTest, TheLevelGaugeTradesItsPipsForTheMarkAtTheTopLevel) {
  const auto ride = Ride();
  FacilityData& facility = *ride->facility_;
  const int top = Require(facility.GetResearchData()).maxLevel;
  ASSERT_GT(top, 1);
  for (const int level : {top - 1, top}) {
    SCOPED_TRACE(level);
    facility.SetLevel(level);
    player_.CloseAll();
    Inspect({ride});
    bool pips = false, mark = false;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      if (!dynamic_cast<const Parts_LevelGaugeSub*>(&form) || !node.bounds) return;
      pips |= node.bounds->width == 14 && node.bounds->height == 14;
      mark |= node.bounds->width == 30 && node.bounds->height == 16;
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(1);
    EXPECT_EQ(pips, level < top);
    EXPECT_EQ(mark, level == top);
  }
}

// "Lv" and the level are one badge: the figure follows the letters, where it stood apart from them at the far end of
// the thumbnail's plate, on its frame. The badge, with room for two figures, lies wholly on the picture.
TEST_F(AttractionScreensTest, TheLevelFollowsItsLettersOnTheThumbnail) {
  constexpr int kMostGap = 1, kThumbWidth = 78, kThumbHeight = 58, kTwoFigures = 16;
  Inspect({Ride()});
  std::optional<editor::Rect> letters;
  std::optional<editor::Rect> figure;
  std::optional<editor::Rect> picture;
  Anchor figureAlign = TopLeft;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
    if (!node.bounds) return;
    if (node.bounds->width == kThumbWidth && node.bounds->height == kThumbHeight) picture = node.bounds;
    if (node.pack.At(kNoRow) == Pack::MOJI && node.sheet.At(kNoRow) == R::Moji::SEB_LEVEL) letters = node.bounds;
    if (letters && !figure && node.pack.At(kNoRow) == Pack::NUM && node.image.At(kNoRow) == R::Num::IMG_NUM_8X10_Y) {
      figure = node.bounds;
      figureAlign = node.textAlign;
    }
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player_.Frames(1);
  ASSERT_TRUE(letters && figure);
  const int level = Ride()->chip_->Level();
  const int digits = AppData::GetNumImageWidth(level, R::Res::NUM, R::Num::SEB_NUM_8X10, 100, 0);
  const bool fromRight = figureAlign == TopRight || figureAlign == MiddleRight || figureAlign == BottomRight;
  const int figureLeft = fromRight ? figure->x - digits : figure->x;
  EXPECT_GE(figureLeft, letters->x + letters->width);
  EXPECT_LE(figureLeft, letters->x + letters->width + kMostGap);
  EXPECT_EQ(figure->y, letters->y);
  ASSERT_TRUE(picture);
  EXPECT_GE(letters->x, picture->x);
  EXPECT_GE(letters->y, picture->y) << "the badge rises onto the frame";
  EXPECT_LE(letters->y + letters->height, picture->y + picture->height);
  EXPECT_LE(letters->x + letters->width + kTwoFigures, picture->x + picture->width) << "two figures reach the frame";
}

// Centred over the window on a screen lying on its side, the tabs would reach under the status bar's board, at the
// first window size and on a narrower screen.
TEST_F(AttractionScreensTest, TheTabsStandClearOfTheStatusBar) {
  constexpr float kHalfTab = 55 / 2.0f, kBoardLeftOfCaption = 12 + 35 / 2.0f;
  Inspect({Ride()});
  for (const PixelSize size : {player_.GetOptions().size, PixelSize{800, 600}}) {
    player_.Resize(size);
    AwaitScreen();
    const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    const auto& texts = player_.Texts();
    const auto details =
        std::find_if(texts.begin(), texts.end(), [](const auto& drawn) { return drawn.text == LT(u"詳細"); });
    const auto caption = std::find_if(texts.begin(), texts.end(), [](const auto& drawn) {
      return drawn.text == LT(u"全体人気") || drawn.text == LT(u"本日のｹﾞｽﾄ") || drawn.text == LT(u"滞在数");
    });
    ASSERT_NE(details, texts.end());
    ASSERT_NE(caption, texts.end());
    EXPECT_LT(details->x / scale + kHalfTab, caption->x / scale - kBoardLeftOfCaption) << size.width;
  }
}

TEST_F(AttractionScreensTest, ThePowersOpenTheirListAndAreEmptyWithoutResearch) {
  const String empty = DialogData::Get(DialogData::SpecialEmpty);
  for (const auto& entry : {Ride(), Zone()}) {
    for (ResearchData& research : Data::Research) {
      for (const int id : research.subjectIds) research.SetSpecial(Data::Subject[id].GetPowerData()->type, 1);
    }
    Inspect({entry});
    EXPECT_FALSE(player_.Sees(empty));
    Tap(Data::Subject[entry->facility_->GetResearchData()->subjectIds[0]].GetPowerData()->GetPowerName());
    EXPECT_TRUE(IsOnTop("PowerList"));
    Press("escape");
    Press("escape");

    entry->facility_->researchId = -1;
    Inspect({entry});
    Tap(empty);
    EXPECT_TRUE(IsOnTop("InfoSub"));
    Press("escape");
  }
}

TEST_F(AttractionScreensTest, AZoneWithoutResearchKeepsNoPowersFromThePageBefore) {
  for (ResearchData& research : Data::Research) {
    for (const int id : research.subjectIds) research.SetSpecial(Data::Subject[id].GetPowerData()->type, 1);
  }
  const auto researched = Zone();
  const auto bare = Placed([&](const auto& entry) {
    return InformationForms::GetInfoFormType(entry) == InformationForms::Type::Zone &&
           entry.facility_ != researched->facility_;
  });
  bare->facility_->researchId = -1;
  const String empty = DialogData::Get(DialogData::SpecialEmpty);
  Inspect({researched, bare});
  EXPECT_FALSE(player_.Sees(empty));
  Press("right");  // The first press may only show the focus.
  for (int i = 0; i < 2 && !player_.Sees(bare->facility_->Name()); ++i) Press("right");
  ASSERT_TRUE(player_.Sees(bare->facility_->Name()));
  EXPECT_TRUE(player_.Sees(empty));
  Tap(empty);
  EXPECT_TRUE(IsOnTop("ZoneInfo")) << player_.TopFormName();
}

TEST_F(AttractionScreensTest, ResearchOpensOnlyOnceUnlockedAndTheLeftKeyLeavesForTheMap) {
  MenuData& research = Data::Menu[MenuData::ID_RESEARCH];
  research.state_ = MenuData::STATE_LOCKED;
  Inspect({Ride()});
  Tap(DialogData::Get(DialogData::ButtonZoneInfo, 3));
  EXPECT_TRUE(IsOnTop("AttractionInfo"));
  Tap(LT(u"建物"));
  EXPECT_FALSE(IsOnTop("AttractionInfo"));

  research.state_ = MenuData::STATE_FOUND;
  Inspect({Ride()});
  Tap(DialogData::Get(DialogData::ButtonZoneInfo, 1));
  EXPECT_TRUE(IsOnTop("ResearchList"));
}

TEST_F(AttractionScreensTest, DesignsChangeByTheChooserAndByTheArrows) {
  const auto ride = Ride();
  AttractionData& attraction = *ride->chip_->GetAttractionData();
  for (const int id : attraction.vehicleDataIds) Data::Vehicle[id].ChangeState(BaseData::STATE_UNFOUND);
  VehicleData &first = *attraction.GetVehicleData(0), &second = *attraction.GetVehicleData(1);
  first.Find(false);
  second.Find();
  Inspect({ride});
  Tap(DialogData::Get(DialogData::ButtonAttractionInfo));
  Tap(first.name);
  Tap(second.name);
  EXPECT_EQ(attraction.VehicleIndex, 0) << "one touch only selects";
  Tap(second.name);
  EXPECT_EQ(attraction.VehicleIndex, 1);
  ASSERT_TRUE(IsOnTop("AttractionSetting"));
  EXPECT_TRUE(player_.Sees(u"2/2"));

  TouchButtonOf(Key::ID::_4);  // The next design's arrow.
  AwaitScreen();
  EXPECT_EQ(attraction.VehicleIndex, 0) << "wraps, past any design that is not found";
  EXPECT_TRUE(second.isNew());
  Tap(first.name);
  EXPECT_FALSE(second.isNew());
}

TEST_F(AttractionScreensTest, TheBonusMustBeChosenAndIsGrantedOnlyWhenConfirmed) {
  FacilityData& facility = *Zone()->facility_;
  facility.Stock = 10;
  const int available = FacilityBonus::AvailableBonusCount(facility);
  AppData::GetInstance().SetSaveFlag(GameFlag::FirstLevelMax, true);
  FormManager::GetInstance().Push(New<SubFormAttractionBonusSub>(facility.id));
  player_.Frames(6 * kOpeningFrames);
  Press("escape");
  Press("escape");
  ASSERT_TRUE(IsOnTop("BonusConfirmation")) << "the back key chooses instead of leaving";
  Press("escape");
  ASSERT_TRUE(IsOnTop("AttractionBonusSub"));
  EXPECT_EQ(facility.BonusFlag(), FacilityBonusFlags::None);

  const String moreStock =
      DialogData::Get(DialogData::AttractionBonusNames, FacilityBonus::FlagToId(FacilityBonusFlags::StockPlus));
  Tap(moreStock);
  Tap(moreStock);
  Tap(LT(u"決定"));
  Tap(LT(u"新機能を獲得しました"));
  EXPECT_EQ(facility.BonusFlag(), FacilityBonusFlags::StockPlus);
  EXPECT_EQ(facility.Stock, 60);
  EXPECT_EQ(FacilityBonus::AvailableBonusCount(facility), available - 1);
  EXPECT_FALSE(IsOnTop("AttractionBonus"));
}

// The setting screen's OK button is there for a behaviour that offers it; ours does not, so it stays hidden.
TEST_F(AttractionScreensTest, TheSettingsOkButtonShowsOnlyWhenOfferedAndClosesTheScreen) {
  struct Offering : SubFormAttractionSettingSub {
    using SubFormAttractionSettingSub::SubFormAttractionSettingSub;
    void Offer() { buttonVisible_ = true; }
  };
  const auto screen = New<Offering>(Ride()->chip_->AttractionId());
  FormManager::GetInstance().Push(screen);
  AwaitScreen();
  ASSERT_TRUE(IsOnTop("Offering")) << player_.TopFormName();
  EXPECT_FALSE(player_.Sees(u"OK"));
  screen->Offer();
  player_.Frames(1);
  Tap(u"OK");
  EXPECT_FALSE(IsOnTop("Offering"));
}

// Each of the five rows in view has its frame, also where the facility has no more bonuses to offer.
TEST_F(AttractionScreensTest, EveryRowOfTheBonusListHasItsFrame) {
  constexpr int kRowsInView = 5, kRule = Rgb(198, 235, 255);
  const FacilityData& facility = Require(Data::Facility.FindFirst([](const FacilityData& row) {
    const int bonuses = FacilityBonus::GetEffectiveIds(row).Count();
    return bonuses > 0 && bonuses < kRowsInView;
  }));
  AppData::GetInstance().SetSaveFlag(GameFlag::FirstLevelMax, true);
  FormManager::GetInstance().Push(New<SubFormAttractionBonusSub>(facility.id));
  player_.Frames(6 * kOpeningFrames);
  ASSERT_TRUE(IsOnTop("AttractionBonusSub")) << player_.TopFormName();

  int frames = 0;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
    const bool isRowFrame = node.bounds && node.bounds->width == 200 && node.bounds->height == 24;
    if (&form == FormManager::GetInstance().GetTopForm().Get() && isRowFrame && node.color.At(kNoRow) == kRule)
      ++frames;
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player_.Frames(1);
  EXPECT_EQ(frames, kRowsInView);
  for (const int id : FacilityBonus::GetEffectiveIds(facility))
    EXPECT_TRUE(player_.Sees(DialogData::Get(DialogData::AttractionBonusNames, id))) << id;
}

TEST_F(AttractionScreensTest, TheInventorsIdeaPlaysBetweenHisWordsAndClosesByItself) {
  MenuData& research = Data::Menu[MenuData::ID_RESEARCH];
  research.state_ = MenuData::STATE_LOCKED;
  // The story has been skipped, so the event itself is spent.
  AppData::GetInstance().ExecDelayEvent(Data::Event[Rows::Event::kMeetTheInventor].execScript, 0);
  // The screens of the visit, in turn; the announcements of the grown park are answered on the way.
  std::vector<std::string> seen;
  for (int steps = 0; steps < 300 && !(research.isFound() && IsOnTop("GameForm")); ++steps) {
    const std::string top = player_.TopFormName();
    const bool isVisit = IsOnTop("Talk") || IsOnTop("NewAttraction");
    if (isVisit && (seen.empty() || seen.back() != top)) seen.push_back(top);
    if (IsOnTop("Talk")) player_.Key("enter");
    if (!isVisit && !IsOnTop("GameForm")) player_.Key("escape");
    player_.Frames(5);
  }
  EXPECT_TRUE(research.isFound());
  EXPECT_EQ(seen, (std::vector<std::string>{"SubFormTalkSub", "SubFormNewAttractionSub", "SubFormTalkSub"}));
}

// The scene of the inventor's idea shows its window only with the laboratory in it, from the scene's first frame to its
// last: its box stood empty and dark on the backdrop for a few frames as the scene came, and again as it slid away.
TEST_F(AttractionScreensTest, TheIdeasWindowNeverStandsEmpty) {
  const String frame = R::Window::ImgNineSlice25()->GetFullName();
  const String laboratory = R::Ev::ImgEventBg04()->GetFullName();
  bool framed = false, furnished = false;
  const auto observer = drawnBoxObserver;
  const ScopeGuard restore([&] { drawnBoxObserver = observer; });
  drawnBoxObserver = [&](const DrawnBox& drawn) {
    if (drawn.kind != DrawnBox::Kind::Picture) return;
    framed |= drawn.name == frame;
    furnished |= drawn.name == laboratory;
  };
  FormManager::GetInstance().Push(New<SubFormNewAttractionSub>());
  int framedFrames = 0;
  for (int step = 0; step < 200 && (step == 0 || IsOnTop("NewAttraction")); ++step) {
    framed = furnished = false;
    player_.Frames(1);
    if (!framed) continue;
    ++framedFrames;
    EXPECT_TRUE(furnished) << "the window stood empty " << step << " frames after the scene was opened";
  }
  EXPECT_FALSE(IsOnTop("NewAttraction")) << "the scene did not close by itself";
  EXPECT_GT(framedFrames, 60) << "the scene's window hardly showed";
}

// The upkeep row's caption stands a few pixels clear of its coin and of a five-digit upkeep after it, in either
// language and either way up: "Bills/day" and 1日の維持費 filled their box, and the figure began where the box ended.
TEST(FacilityMoneyRowTest, TheUpkeepCaptionStandsClearOfItsCoinAndOfAFiveDigitUpkeep) {
  constexpr int kOpened = 5;  // Frames after the page's opening.
  constexpr float kLeastGap = 2;  // In the game's units.
  ExpectTextClearOfThePicturesBeside(u"AttractionInfo", kOpened, u"維持費", kLeastGap, RaiseEveryUpkeepToFiveDigits);
}

// The ticket's and the upkeep's captions begin at one place and their figures end at one place, in either language and
// either way up: the captions were centred, so "Fee" and "Bills" began at different places.
TEST(FacilityMoneyRowTest, TheCaptionsAndTheFiguresStandInLine) {
  ExpectFigureRowsInLine([](Player& player) { player.Open(u"AttractionInfo"); }, {u"ﾁｹｯﾄ代", u"維持費"},
                         [] { GrowSamplePark(/*mostRides=*/1); });
}

// The size row's unit stands inside the right end of its bar, and its count ends a clear gap before it, in either
// language and at every shape of window.
TEST(FacilityMeasureRowTest, TheUnitAndTheCountStayInsideTheirBarAGapApart) {
  constexpr float kLeastGap = 3, kLeastInset = 1;  // In the game's units.
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    GrowSamplePark();
    player.Settle();
    player.Open(u"AttractionInfo");
    const String unit = LT(u"マス");
    const String barPicture = R::Window::ImgAttractionInfoBack()->GetFullName();
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{800, 500}}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
      player.Resize(size);
      player.Frames(5);
      // The size row is drawn first, before the height row that some facilities have.
      std::vector<DrawnBox> draws;
      const auto observer = drawnBoxObserver;
      const ScopeGuard restore([&] { drawnBoxObserver = observer; });
      drawnBoxObserver = [&](const DrawnBox& drawn) { draws.push_back(drawn); };
      player.Frames(1);
      drawnBoxObserver = observer;
      const auto barAt = std::ranges::find_if(draws, [&](const DrawnBox& drawn) {
        return drawn.kind == DrawnBox::Kind::Picture && drawn.name == barPicture;
      });
      ASSERT_NE(barAt, draws.end()) << player.Describe();
      const RectangleF bar = barAt->box;
      std::optional<RectangleF> unitBox;
      // The count's digits are the small pictures drawn after the bar with their middles in it.
      std::optional<float> countRight;
      for (auto drawn = barAt + 1; drawn != draws.end(); ++drawn) {
        if (!unitBox && drawn->kind == DrawnBox::Kind::Text && drawn->name == unit) unitBox = drawn->box;
        const float middleX = (drawn->box.left + drawn->box.right) / 2, middleY = (drawn->box.top + drawn->box.bottom) / 2;
        const bool inBar = middleX > bar.left && middleX < bar.right && middleY > bar.top && middleY < bar.bottom;
        if (drawn->kind == DrawnBox::Kind::Picture && inBar && drawn->box.right - drawn->box.left < (bar.right - bar.left) / 4)
          countRight = std::max(countRight.value_or(drawn->box.right), drawn->box.right);
      }
      ASSERT_TRUE(unitBox && countRight);
      const float scale = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
      EXPECT_LE(unitBox->right, bar.right - kLeastInset * scale)
          << "the unit ends at " << unitBox->right << ", its bar at " << bar.right;
      EXPECT_GE(unitBox->left - *countRight, kLeastGap * scale)
          << "the count ends at " << *countRight << ", the unit begins at " << unitBox->left;
    }
  }
}

}  // namespace
}  // namespace merrow
