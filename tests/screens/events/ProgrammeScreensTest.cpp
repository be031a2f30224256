/*
 * Plays through the park's programme: season events from offer to payout, shows on the stage,
 * parades and their line-up, and the layout of the screens that present them. The fixture opens a
 * new park and drives it through the playtest player, while tests reach straight into the save
 * values, data tables and clock to set up a case. Expected sums are taken before the step that
 * pays, because events, shows and parades all change the same global state. Tests that need a
 * stage or a parade route grow the sample park first, and those that depend on guests wait in park
 * seconds, since guests make their own choices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "R/Com.h"
#include "R/Moji.h"
#include "Rows.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Graph.h"
#include "park/components/ChipComponent.h"
#include "park/components/CourseComponent.h"
#include "park/components/CustomerComponent.h"
#include "park/components/TaskComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/ParadeLineUp.h"
#include "park/rules/Programme.h"
#include "park/rules/SeasonEventOutcome.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/ParadeSetting.h"
#include "park/systems/ParadeSystem.h"
#include "park/systems/SeasonPointApplicationService.h"
#include "park/tables/AnnualEventData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EventRewardData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/tables/ParadeElementData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/ShowData.h"
#include "park/world/World.h"
#include "playtest/Player.h"
#include "playtest/SamplePark.h"
#include "screens/events/SubFormShowSettingSub.h"
#include "screens/park/GameForm.h"
#include "support/ButtonTouch.h"
#include "support/Overlap.h"
#include "support/TempPlayerFolder.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/LayoutForm.h"

namespace merrow {
namespace {

using Points = SeasonEventOutcome::Points;

// The show screen, with what its header says about the staged show.
class ShowSettingProbe : public SubFormShowSettingSub {
 public:
  int HeaderPopularity() const { return selectedPopularity_; }
  int Listed() const { return showDatas_.Count(); }
};

class ProgrammeScreensTest : public testing::Test {
 protected:
  static constexpr int kOpening = 20;
  static constexpr int kFramesPerSecond = 30;

  ProgrammeScreensTest() { player_.NewPark(); }

  void Tap(const String& text) {
    player_.Tap(text);
    player_.Frames(kOpening);
  }
  void Press(const std::string& key) {
    player_.Key(key);
    player_.Frames(kOpening);
  }
  void OfferEvents() {
    ParkHost::Current().OfferSeasonEvents(Rows::AnnualEvent::kSpringFestival);
    player_.Frames(kOpening);
  }
  // Plays on for up to that many seconds of the park, answering what opens, until the condition holds.
  void WaitInPark(const std::string& what, const std::function<bool()>& condition, int mostSeconds = 30) {
    for (int second = 0; second < mostSeconds && !condition(); ++second) {
      player_.Settle();
      player_.Frames(kFramesPerSecond);
    }
    EXPECT_TRUE(condition()) << what;
  }
  // Sets the park's clock directly; 10:29 is ten hours and 1740 seconds. Nothing that would have
  // happened in between is played.
  static void SkipTo(int hour, int minute) { S::SetTime(hour * AppData::kSecondsPerHour + minute * 60); }
  // Matches a part of the name, so "Parade" also finds "ParadeSetting".
  bool IsOnTop(const std::string& name) const { return player_.TopFormName().find(name) != std::string::npos; }

  static AppData& Apdat() { return AppData::GetInstance(); }
  static SeasonEventData& Fair() { return Data::SeasonEvent[Rows::SeasonEvent::kBlossomFair]; }
  static List<int> Parade(int season) {
    return List<int>::From(Apdat().GetParadeSetting(season).ParadeElementDataIds());
  }
  // Across a straight stretch of the parade's route, as the stand's description asks.
  static bool PlaceGrandstandAcrossTheRoute() {
    World& world = World::Current();
    const CourseComponent* route = world.GetSystem<CourseSystem>().FindByChipType(ChipType::Parade);
    if (!route) return false;
    ChipData& stand = Data::Chip[Rows::Chip::kGrandstand];
    const auto plan = New<BuildPlan>(world, stand, true);
    for (const Location& cell : route->GroundLocations()) {
      // The turn is made in the loop's step, so the continue below also reaches it. A stand that
      // cannot rotate is simply tried again as it is.
      for (int turn = 0; turn < 4; ++turn, plan->CanRotate() ? plan->Rotate() : void()) {
        plan->SetCursor(cell);
        // The plan must work out its selections anew after each move of the cursor or turn, before
        // CanBuild is asked.
        plan->UpdateSelections();
        if (!plan->CanBuild()) continue;
        plan->ExecuteBuild(plan->EnumerateBuildLocations());
        // Runs the construction system until no work is left, so that the stand is finished on
        // return and the caller need not wait for it.
        auto& works = world.GetSystem<ConstructionSystem>();
        while (!works.Constructions().IsEmpty()) works.Update(0);
        return true;
      }
    }
    return false;
  }
  // A guest who stays on a stand of the route.
  static bool IsAnyoneWatchingFromAStand() {
    return World::Current().GetEntities(EntityType::Customer).Any([](const Ref<Entity>& guest) {
      const EntityTask& tasks = guest->Require<TaskComponent>().Controller();
      // The task's id is checked before its target is read. The cast then gives null for a target
      // that is not an entity, and such a guest does not count.
      if (tasks.FirstId() != EntityTask::ID_STAY) return false;
      const auto* stand = dynamic_cast<const Entity*>(tasks.First()->Opt.Get());
      return stand && stand->Require<ChipComponent>().GetChipData().IsParadeGrandstand();
    });
  }
  static Points PointStocks() {
    Points points;
    // Point types are numbered from 1 and the array from 0, so points[0] holds type 1.
    for (int i = 0; i < SeasonEventOutcome::kPointTypes; ++i) points[i] = Apdat().GetPoint(PointType{i + 1});
    return points;
  }

  TempPlayerFolder folder_;
  Player player_{{}};
};

TEST_F(ProgrammeScreensTest, AnEventIsHeldForItsFeeAndPaysOutOnce) {
  // Worked out before the offer, so that the fee is the only difference allowed.
  const int64_t moneyLeft = Apdat().GetMoney() - Fair().Cost();
  OfferEvents();
  Press("enter");
  ASSERT_TRUE(IsOnTop("EventInfo"));
  Tap(u"Hold It!");
  EXPECT_TRUE(Fair().IsBeingHeld());
  EXPECT_TRUE(Data::AnnualEvent[Rows::AnnualEvent::kSpringFestival].Executed());
  EXPECT_EQ(Apdat().GetMoney(), moneyLeft);
  player_.Settle();

  // Enough for the top rating, and so for the whole bonus, which the gate shares out evenly.
  S::Int(SAVEI_DAILY_HAPPY_CUSTOMERS_NUM) = 750;
  // The stocks must be read before the event ends; read afterwards, they might already hold the
  // payout.
  Points expected = PointStocks();
  for (int i = 0; i < 4; ++i) expected[i] += Fair().effectPoints[i] + Fair().maxBonusValue / 4;
  Fair().OnEndedEvent();
  player_.WaitForForm("EventResult");
  player_.Frames(kOpening);
  Press("escape");
  ASSERT_TRUE(IsOnTop("EventResult")) << "It cannot be closed before the verdict.";
  // Read while the result is still open. The prize for the rating must come on top of this sum,
  // and once only.
  const int64_t money = Apdat().GetMoney();
  Tap(u"That's the end of the event!");
  player_.Settle();

  EXPECT_EQ(PointStocks(), expected);
  EXPECT_EQ(Apdat().GetMoney(), money + SeasonEventOutcome::TopRating().rewardNum);
  EXPECT_EQ(Fair().myBest, SeasonEventOutcome::TopRating().id);
  EXPECT_GE(S::Int(SAVEI_BEST_EVENT_RESULT), 1500);
}

TEST_F(ProgrammeScreensTest, AMiddlingEventPaysWhatItsScoreEarns) {
  OfferEvents();
  Press("enter");
  Tap(u"Hold It!");
  ASSERT_TRUE(Fair().IsBeingHeld());
  player_.Settle();

  // The score, its bonus along the way to the top rating, and the bonus shared out by the venues.
  constexpr int kHappyGuests = 150, kHappyBonusPercent = 200, kBulge = 30;
  S::Int(SAVEI_DAILY_HAPPY_CUSTOMERS_NUM) = kHappyGuests;
  // 150 guests at 200 percent give 300, added to the season points gathered so far. It is worked
  // out before the event ends, from the same values that the payout will use.
  const int score = Apdat().GetSeasonPointApplicationService().SeasonPoint() + kHappyGuests * kHappyBonusPercent / 100;
  const int topScore = SeasonEventOutcome::TopRating().RankTermValue(Fair());
  // The bonus climbs along a curve from the least to the greatest as the score nears that of the
  // top rating. The two checks below make sure that this case lies strictly between the ends,
  // where the curve matters.
  const int bonus = Graph::Easing(Fair().minBonusValue, Fair().maxBonusValue, topScore, score, kBulge);
  ASSERT_LT(bonus, Fair().maxBonusValue);
  ASSERT_GT(bonus, Fair().minBonusValue);
  const Points shares = SeasonEventOutcome::ShareBonus(bonus, Fair().GetVenueIds(/*includeNotBuilt=*/false));
  // The last row whose threshold the score reaches is the rating earned. The checks after it rule
  // out the first and the top rating, so the case stays a middling one.
  const EventRewardData& rating =
      *Data::EventReward.FindLast([&](const EventRewardData& row) { return row.RankTermValue(Fair()) <= score; });
  ASSERT_GT(rating.id, 0);
  ASSERT_LT(rating.id, SeasonEventOutcome::TopRating().id);
  Points expected = PointStocks();
  for (int i = 0; i < SeasonEventOutcome::kPointTypes; ++i) expected[i] += Fair().effectPoints[i] + shares[i];
  const int popularity = Apdat().GetPopularity() + Fair().popularity;

  Fair().OnEndedEvent();
  player_.WaitForForm("EventResult");
  const int64_t money = Apdat().GetMoney();
  // Waits for the verdict's button by itself, without pressing ahead.
  player_.WaitUntil("the verdict", [this] { return player_.Sees(u"That's the end of the event!"); });
  Tap(u"That's the end of the event!");
  player_.Settle();

  EXPECT_EQ(PointStocks(), expected);
  EXPECT_EQ(Apdat().GetPopularity(), popularity);
  // The reward number can be added to the money only if this rating pays in money.
  ASSERT_EQ(rating.rewardType, RewardType::Money);
  EXPECT_EQ(Apdat().GetMoney(), money + rating.rewardNum);
  EXPECT_EQ(Fair().myBest, rating.id);
  EXPECT_EQ(S::Int(SAVEI_BEST_EVENT_RESULT), score);
}

TEST_F(ProgrammeScreensTest, LeavingAsksOnlyWhenAnEventCouldBeHeld) {
  OfferEvents();
  // The park can pay for an event here, so leaving asks first and needs a yes.
  Press("escape");
  Tap(u"Yes");
  EXPECT_TRUE(Apdat().IsTopFormGame());

  // With a single coin no event can be paid for, and the way out further down must not ask.
  S::Long(SAVEL_MONEY) = 1;
  OfferEvents();
  Tap(u"Blossom Fair");
  // The first tap may only move the selection to the event, in which case a second one opens it.
  if (!IsOnTop("EventInfo")) Tap(u"Blossom Fair");
  Tap(u"Not Now");
  Press("1");
  ASSERT_TRUE(IsOnTop("EventInfo"));
  // One escape leaves the event's page and the next leaves the list, with no question in between.
  Press("escape");
  Press("escape");
  EXPECT_TRUE(Apdat().IsTopFormGame());
  EXPECT_FALSE(Fair().IsBeingHeld());
  EXPECT_EQ(Apdat().GetMoney(), 1);
}

// A tap in the middle of the offer opens an event, so settling has to decline it by Back, and then say yes.
TEST_F(ProgrammeScreensTest, SettlingDeclinesTheOfferedEvents) {
  OfferEvents();
  ASSERT_TRUE(IsOnTop("EventList"));
  player_.Settle();
  EXPECT_TRUE(Apdat().IsTopFormGame());
  EXPECT_FALSE(Fair().IsBeingHeld());
}

TEST_F(ProgrammeScreensTest, TheBonusFollowsTheVenuesAndPopularityIsCapped) {
  const FacilityData* second =
      Data::Facility.FindFirst([](const FacilityData& row) { return row.emotionGroupId == 2; });
  // Each of the two venues carries half of the 100. The facility's 50 goes to the second type
  // alone, and the 50 of -1 is spread as 12.5 over all four. That makes 62.5 and 12.5, which come
  // out as 63 and 13, so the shares may add up to slightly more than the bonus.
  EXPECT_EQ(SeasonEventOutcome::ShareBonus(100, Array<int>{second->id, -1}), (Points{13, 63, 13, 13}));
  // With no venues the whole bonus is split evenly, 25 to each type.
  EXPECT_EQ(SeasonEventOutcome::ShareBonus(100, Array<int>::Empty()), (Points{25, 25, 25, 25}));

  // Only nine short of the cap, so that the event's popularity runs into it.
  S::Int(SAVEI_POPULARITY) = 99'990;
  SeasonEventOutcome(Fair(), 0).Pay();
  EXPECT_EQ(Apdat().GetPopularity(), 99'999);
}

TEST_F(ProgrammeScreensTest, AShowNeedsAStageAndIsSetForEachSeason) {
  const ShowData& show = Data::Show[Rows::Show::kFirstSteps];
  const int season = Apdat().GetSeason(), next = Apdat().GetNextSeason();
  // The new park has no stage yet, so the show cannot be set.
  EXPECT_EQ(ToggleShow(show, season), ShowChange::Refused);

  GrowSamplePark();
  player_.Frames(kOpening);
  player_.Settle();
  player_.Open(u"ShowSetting");
  player_.Frames(kOpening);
  Tap(u"Stage it");
  TouchButtonOf(Key::ID::_6);  // The next season's arrow.
  player_.Frames(kOpening);
  // Staging the show for this season must not have touched the next one; -1 stands for no show.
  EXPECT_EQ(ShowData::GetShowId(next), -1);
  Tap(u"Stage it");
  EXPECT_EQ(ShowData::GetShowId(next), show.id);
  Tap(u"Take off");
  EXPECT_EQ(ShowData::GetShowId(next), -1);
  // Taking the show off next season leaves this season's choice in place.
  EXPECT_EQ(ShowData::GetShowId(season), show.id);
  Press("escape");
  player_.Settle();
  // The clock is put just ahead of the show, so that it starts within the default thirty rounds of
  // waiting.
  SkipTo(10, 29);
  WaitInPark("the show", [] { return S::Int(SAVEI_STAGE_SHOWING) == AppData::YES; });
  // Guests choose the stage as they choose a ride, so it may take a few shows until one sits watching.
  const auto isWatched = [] {
    return S::Int(SAVEI_STAGE_SHOWING) == AppData::YES &&
           World::Current().GetEntities(EntityType::Customer).Any([](const Ref<Entity>& guest) {
             return guest->Require<CustomerComponent>().IsInStage();
           });
  };
  WaitInPark("a guest watching the show", isWatched, /*mostSeconds=*/300);
}

TEST_F(ProgrammeScreensTest, TheHeaderShowsTheStagedShowsOwnPopularity) {
  const int season = Apdat().GetSeason();
  ShowData& band = Data::Show[Rows::Show::kFirstSteps];
  ShowData& staged = Data::Show[Rows::Show::kWoolYouDance];
  // Done before the popularity is worked out below, so that the expected number and the screen
  // start from the same stock.
  if (MascotData* star = Data::Chara[staged.mainCharaId].GetMascotData()) star->Stock = 0;
  // The other show is given no seasonal popularity, so a header that took its number from the
  // wrong show would stand out.
  band.seasonalPopularity[season] = 0;
  ShowData::SetShowId(staged.id, season);
  const int popularity = staged.CalcPopularity(season);
  // At zero, the staged show could not be told from a header that shows nothing.
  ASSERT_GT(popularity, 0);

  struct Case {
    const char* what;
    bool stagedFound, bandFound;
    int listed;
  };
  // The first element names its type so that the list can be deduced as one of Case. The staged
  // show is in turn second in the list, missing from it, and staged with no list at all; it stays
  // staged each time.
  for (const Case& c :
       {Case{"listed second", true, true, 2}, {"not listed", false, true, 1}, {"no list", false, false, 0}}) {
    staged.state_ = c.stagedFound ? ShowData::STATE_FOUND : ShowData::STATE_UNFOUND;
    band.state_ = c.bandFound ? ShowData::STATE_FOUND : ShowData::STATE_UNFOUND;
    const auto screen = New<ShowSettingProbe>();
    GameForm::GetInstance().Push(screen);
    player_.Frames(kOpening);
    ASSERT_EQ(screen->Listed(), c.listed) << c.what;
    EXPECT_EQ(screen->HeaderPopularity(), popularity) << c.what;
    // Moving the selection must not change the header, which belongs to the staged show and not to
    // the one under the cursor.
    for (const char* key : {"down", "up", "down"}) Press(key);
    EXPECT_EQ(screen->HeaderPopularity(), popularity) << c.what;
    Press("escape");
    EXPECT_TRUE(screen->IsFinished()) << c.what;
    EXPECT_EQ(ShowData::GetShowId(season), staged.id) << c.what;
  }
}

TEST_F(ProgrammeScreensTest, AParadeIsArrangedInTheGridAndOnItsCards) {
  GrowSamplePark();
  player_.Frames(kOpening);
  player_.Settle();
  const int season = Apdat().GetSeason();
  const List<int> first{ParadeLineUp::Available().First()->id};
  player_.Open(u"ParadeSetting");
  player_.Frames(kOpening);
  Press("enter");
  // Pressed again only if the first press added nothing, since a needless second press could take
  // the element off again.
  if (Parade(season).IsEmpty()) Press("enter");
  EXPECT_EQ(Parade(season), first);
  EXPECT_TRUE(Apdat().CheckSaveFlag(GameFlag::ParadeSettingDone));
  Tap(u"Reset");
  Tap(u"Yes");
  EXPECT_TRUE(Parade(season).IsEmpty());
  // The same element is now added from its card, and the outcome must match the one from the grid.
  Tap(u"Details");
  Tap(u"Add");
  EXPECT_EQ(Parade(season), first);
  Press("escape");
  Press("escape");
  // Because the name is matched in part, this rules out both the grid and the cards.
  EXPECT_FALSE(IsOnTop("Parade"));

  SkipTo(10, 59);
  WaitInPark("the parade",
             [] { return World::Current().GetEntityManager().PeekEntities(EntityType::ParadeElement).size() > 0; });
}

TEST_F(ProgrammeScreensTest, AParadePlaysToAGrandstandOfGuests) {
  GrowSamplePark();
  // Built before the line-up is set, so that the stand is ready when the parade comes by.
  ASSERT_TRUE(PlaceGrandstandAcrossTheRoute());
  player_.Frames(kOpening);
  player_.Settle();
  // The capacity is exactly the volume of the first element, so that one fits and fills the
  // line-up.
  ParadeLineUp lineUp(ParadeLineUp::Available().First()->volume);
  lineUp.Toggle(0);
  lineUp.Apply();
  ASSERT_FALSE(Parade(Apdat().GetSeason()).IsEmpty());

  SkipTo(10, 59);
  WaitInPark("the parade",
             [] { return World::Current().GetEntityManager().PeekEntities(EntityType::ParadeElement).size() > 0; });
  // Guests choose a stand as they choose a ride, among all the others, so it may take a day or two of parades.
  WaitInPark("a guest watching from a stand", IsAnyoneWatchingFromAStand, /*mostSeconds=*/1500);
}

TEST_F(ProgrammeScreensTest, ALineUpKeepsToItsCapacity) {
  const int season = Apdat().GetSeason();
  // All elements are made known, so that at least the three toggled below are available.
  for (ParadeElementData& element : Data::ParadeElement) element.Find();
  const List<ParadeElementData*> all = ParadeLineUp::Available();
  // Room for exactly the first two, so the third must be refused.
  ParadeLineUp lineUp(all[0]->volume + all[1]->volume);
  EXPECT_EQ(lineUp.Toggle(1), ParadeLineUp::Change::Added);
  EXPECT_EQ(lineUp.Toggle(0), ParadeLineUp::Change::Added);
  EXPECT_EQ(lineUp.Toggle(2), ParadeLineUp::Change::Refused);
  // The second element was added before the first, yet they stand in table order. The setting
  // already holds them, although Apply was not called here.
  EXPECT_EQ(Parade(season), (List<int>{all[0]->id, all[1]->id}));

  // The course has become shorter.
  const ParadeLineUp shorter(all[0]->volume);
  EXPECT_EQ(Parade(season), List<int>{all[0]->id});
}

// The list pages through its events; opened for one event alone, the screen has that one page.
TEST_F(ProgrammeScreensTest, AnEventOpenedAloneHasOnePage) {
  player_.Open(u"EventInfo");
  player_.Frames(kOpening);
  EXPECT_TRUE(player_.Sees(u" 1 / 1"));
  EXPECT_FALSE(player_.Sees(u" / 2"));
}

// A venue that the park has neither built nor discovered shows its name as "???" and no picture.
TEST_F(ProgrammeScreensTest, AnUndiscoveredVenueShowsNoPicture) {
  constexpr int kThumbnailWidth = 67, kThumbnailHeight = 49;
  const Array<int> venues = Data::SeasonEvent[0].GetVenueIds(/*includeNotBuilt=*/true);
  ASSERT_GT(venues.Length(), 0);
  int known = 0;
  for (const int id : venues) {
    FacilityData& facility = Data::Facility[id];
    // The entrance expansion is left alone and counted as known, since it is the one venue
    // expected to keep its picture.
    if (id != FacilityData::ID_ENTRANCE_EXPANSION && facility.isFound()) facility.ChangeState(BaseData::STATE_UNFOUND);
    known += id == FacilityData::ID_ENTRANCE_EXPANSION;
  }
  player_.Open(u"EventInfo");
  player_.Frames(kOpening);
  int pictures = 0;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    // Counts pictures by the size of their node, 67 by 49, so a change in the layout has to be
    // followed here.
    pictures += node.bounds && node.bounds->width == kThumbnailWidth && node.bounds->height == kThumbnailHeight;
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  // One frame only, so that each picture is counted once.
  player_.Frames(1);
  EXPECT_EQ(pictures, known);
  EXPECT_TRUE(player_.Sees(u"???"));
}

// The record badge of a new best rating stands clear above the rating letter, which shows only inside its window.
TEST_F(ProgrammeScreensTest, TheRecordBadgeKeepsClearOfTheRatingLetter) {
  constexpr int kClearance = 2, kLetterWindowWidth = 40, kLetterWindowHeight = 25;
  player_.Open(u"EventResult");
  player_.Frames(kOpening);
  std::vector<RectangleF> badges, letters;
  std::optional<RectangleF> letterWindow;
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm&, int) {
    // Nodes without bounds have no place to compare. The others are sorted by kind: the window by
    // its size, letters and badges by the sheet they draw.
    if (!node.bounds) return;
    const auto isSheet = [&](SebId sheet) {
      return node.pack.At(kNoRow) == sheet.pack && node.sheet.At(kNoRow) == sheet.index;
    };
    if (node.bounds->width == kLetterWindowWidth && node.bounds->height == kLetterWindowHeight) {
      letterWindow = Edges(*node.bounds);
    } else if (isSheet(R::Moji::SEB_RANK_2X)) {
      // Takes the area of the frame the node is showing, not of the node's bounds, since the
      // picture may fill them differently.
      letters.push_back(DrawnPicture(*node.bounds, *R::Moji::Rank2x(), node.frame.At(kNoRow)));
    } else if (isSheet(R::Com::SEB_NEW_RECORD)) {
      badges.push_back(DrawnPicture(*node.bounds, *R::Com::NewRecord(), 0));
    }
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  // The badge blinks: a whole period shows it.
  player_.Frames(40);
  // Without these three checks the loops below could pass by comparing nothing.
  ASSERT_FALSE(badges.empty());
  ASSERT_FALSE(letters.empty());
  ASSERT_TRUE(letterWindow.has_value());
  for (const RectangleF& badge : badges) {
    const RectangleF around{badge.left - kClearance, badge.top - kClearance, badge.right + kClearance,
                            badge.bottom + kClearance};
    // Letters are copied so that they can be cut to the window. A letter from 30 to 70 in a window
    // from 40 to 65 counts only from 40 to 65. The badge, grown by two on each side, must miss
    // what is left of every letter.
    for (RectangleF letter : letters) {
      letter.top = std::max(letter.top, letterWindow->top);
      letter.bottom = std::min(letter.bottom, letterWindow->bottom);
      EXPECT_FALSE(Overlap(around, letter)) << "the badge reaches down to " << badge.bottom
                                            << ", the letter's top is at " << letter.top;
    }
  }
}

// One line of the cell's name strip would hold the carousel's name only at half its size.
TEST(VenueNamesTest, ALongNameTakesTwoLinesRatherThanShrinking) {
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "ja"}}};
  player.NewPark();
  GrowSamplePark();
  player.Settle();
  player.Open(u"EventList");
  player.Frames(20);
  // Finds a piece of text by its exact wording and returns a copy with its position. If it is
  // missing, the test stops with the text named.
  const auto drawn = [&](const String& text) {
    const auto& texts = player.Texts();
    const auto found = std::find_if(texts.begin(), texts.end(), [&](const auto& one) { return one.text == text; });
    if (found == texts.end()) throw std::runtime_error("no " + text.ToUtf8() + " on screen");
    return *found;
  };
  // The whole name must not appear as one piece: it has to be drawn as the two halves looked up
  // next, the second below the first and nearly in line with it.
  EXPECT_FALSE(player.Sees(u"メリーゴーランド"));
  const auto first = drawn(u"メリーゴー"), second = drawn(u"ランド");
  EXPECT_NEAR(first.x, second.x, 8);
  EXPECT_GT(second.y, first.y);
  // A shorter name keeps its one line.
  EXPECT_NO_THROW(drawn(u"ティーカップ"));
}

}  // namespace
}  // namespace merrow
