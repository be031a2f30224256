#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "framework/graphics/DrawnBoxObserver.h"
#include "R/Com.h"
#include "R/Effect.h"
#include "R/Icon.h"
#include "R/Window.h"
#include "Rows.h"
#include "park/rules/AnnualRanking.h"
#include "park/rules/CompanyReport.h"
#include "park/rules/FinalScore.h"
#include "park/rules/RankUp.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/tables/AnnualEventData.h"
#include "park/tables/EmotionData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/MascotData.h"
#include "park/tables/PointData.h"
#include "park/tables/RankData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/RankingData.h"
#include "park/tables/RewardData.h"
#include "park/util/Format.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "playtest/Overlaps.h"
#include "playtest/Player.h"
#include "screens/company/SubFormAggregateSub.h"
#include "screens/company/SubFormBalanceReportSub.h"
#include "screens/hud/SubFormMenuSub.h"
#include "support/ButtonTouch.h"
#include "support/Overlap.h"
#include "support/ScreenFixture.h"
#include "ui/forms/FormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/layout/Elements.h"
#include "ui/layout/LayoutForm.h"
#include "ui/surfaces/GameView.h"
#include "ui/widgets/Colors.h"
#include "ui/widgets/ScrollList.h"

namespace merrow {
namespace {

constexpr int kOpening = 40;

// Plays an open tally through to its last page, and answers its total, which the running count has shown whole.
int FinishTheTally(Player& player) {
  player.WaitUntil("the rank", [&] { return player.Sees(u"Next"); });
  const int total = SumFinalScore();
  EXPECT_TRUE(player.SeesFigure(Comma(total))) << "the running count";
  player.Frames(90);
  player.Key("enter");
  player.Frames(kOpening);
  EXPECT_GT(total, 0);
  EXPECT_TRUE(player.Sees(Concat(Comma(total), "pt")));
  player.Tap(u"Next");
  player.Frames(kOpening);
  EXPECT_FALSE(player.Sees(u"Total"));
  return total;
}

void NameThePark() {
  S::Long(SAVEL_TOTAL_CUSTOMERS_NUM) = 123'456;
  S::Text(SAVES_NAME) = u"Bramble Fair";
}

// Plays the ending's tally for the park "Bramble Fair" through to its last page, and answers its total.
int PlayTheTally(Player& player) {
  NameThePark();
  ParkHost::Current().ShowHighScore();
  player.Frames(320);
  const int total = FinishTheTally(player);
  player.Settle();
  return total;
}

// Opens the records from the menu, as a player would.
void OpenTheRecords(Player& player) {
  FormManager::GetInstance().Push(New<SubFormMenuSub>());
  player.Frames(kOpening);
  for (const char16_t* button : {u"Info", u"Records", u"High Score"}) {
    player.Tap(String(button));
    player.Frames(kOpening);
  }
  player.WaitForForm("HighScore");
}

// Opens the night's summary on a day of these tallies, the same for the guests' feelings and for their reasons for going
// home, and waits until its window shows, once the season's events have ended.
Ref<SubFormAggregateSub> OpenTheNightSummary(Player& player, const std::vector<int>& day) {
  constexpr int kOpeningWait = 24 + 10;
  const auto tally = [&](auto& table) {
    int i = 0;
    for (auto& row : table) row.DailyTotal = i < std::ssize(day) ? day[i++] : 0;
  };
  tally(Data::Emotion);
  tally(Data::ReturnReason);
  const Ref<SubFormAggregateSub> summary = New<SubFormAggregateSub>();
  FormManager::GetInstance().Push(summary);
  player.Frames(kOpeningWait + kOpening);
  return summary;
}

// Walks both pages of the night's summary on a day of tallies, landscape and portrait, with the key focus moved down to
// the second row, and hands each to `look`, which watches the frames that follow.
void OnEachTallyPageWithItsFocus(Player& player, const std::function<void(const PixelSize&)>& look) {
  OpenTheNightSummary(player, {90, 60, 30});
  for (const char* page : {"the feelings", "the reasons for going home"}) {
    SCOPED_TRACE(page);
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
      player.Resize(size);
      player.Frames(5);
      // The first press shows the focus, on the first row; the second moves it down a row.
      player.Key("down");
      player.Key("down");
      player.Frames(5);
      look(size);
    }
    player.Resize(HeadlessWindow::kDefaultSize);
    player.Frames(2);
    player.Tap(u"Next");
    player.Frames(kOpening);
  }
}

class StandingScreensTest : public ScreenFixture {
 protected:
  StandingScreensTest() : ScreenFixture(kOpening) { player_.Settle(); }

  static AppData& Park() { return AppData::GetInstance(); }
};

TEST_F(StandingScreensTest, AccountsAgreeWithTheLedgerBeyond32Bits) {
  BalanceRecordManager::Init();
  BalanceRecordManager::AddIncome(RecordPeriod::Yearly, RecordType::Fee, 5'000'000'000);
  BalanceRecordManager::AddExpense(RecordPeriod::Yearly, RecordType::Construction, 700);
  BalanceRecordManager::AddExpense(RecordPeriod::Yearly, RecordType::Destroy, 300);
  BalanceRecordManager::AddIncome(RecordPeriod::Yearly, RecordType::Debug, 77);
  BalanceRecordManager::AddExpense(RecordPeriod::Daily, RecordType::Upkeep, 4321);
  Open(u"CompanyInfo");
  Press("right");  // The first press only shows the focus.
  Press("right");
  EXPECT_TRUE(player_.Sees(u"1,000"));
  EXPECT_TRUE(player_.Sees(u"4,999,999,000"));
  TouchButtonOf(Key::ID::_7);  // The day's tab.
  AwaitScreen();
  EXPECT_TRUE(player_.Sees(u"-4,321"));
  for (int presses = 0; presses < 4 && !player_.Sees(u"3 / 4"); ++presses) Press("right");
  EXPECT_TRUE(player_.Sees(u"No record"));
  for (int presses = 0; presses < 4 && !player_.Sees(u"4 / 4"); ++presses) Press("right");
  EXPECT_TRUE(player_.Sees(u"No mascots"));
  Press("escape");
  EXPECT_FALSE(player_.Sees(u"Company"));
}

TEST_F(StandingScreensTest, EquallyLovedMascotsShareAPlace) {
  const List<MascotData*> mains = Data::Mascot.Where(std::mem_fn(&MascotData::IsMain));
  ASSERT_GE(mains.Count(), 5);
  const int popularities[] = {5, 7, 0, 9, 7};
  for (int i = 0; i < 5; ++i) {
    mains[i]->Stock = 1;
    mains[i]->Popularity = popularities[i];
  }
  std::vector<std::pair<const MascotData*, int>> ranking;
  for (const auto& [mascot, place] : RankMascots(20)) ranking.emplace_back(mascot, place);
  EXPECT_EQ(ranking, (decltype(ranking){{mains[3], 1}, {mains[1], 2}, {mains[4], 2}, {mains[0], 4}}));
  Open(u"CompanyInfo");
  Press("left");
  Press("left");
  EXPECT_TRUE(player_.Sees(u"TOP4"));
}

// Ten loved mascots are more than the ranking shows, so its scroll bar is drawn, in the ranking's own pale yellow.
TEST(StandingScreensDrawnTest, TheMascotRankingScrollsOnAPaleYellowBar) {
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}, .gpu = true}};
  player.NewPark();
  player.Settle();
  const List<MascotData*> mains = Data::Mascot.Where(std::mem_fn(&MascotData::IsMain));
  constexpr int kRowsShown = 8;
  ASSERT_GT(mains.Count(), kRowsShown);
  for (int i = 0; i < mains.Count(); ++i) {
    mains[i]->Stock = 1;
    mains[i]->Popularity = i + 1;
  }
  player.Open(u"CompanyInfo", kOpening);
  for (int presses = 0; presses < 4 && !player.Sees(u"4 / 4"); ++presses) {
    player.Key("right");
    player.Frames(kOpening);
  }
  ASSERT_TRUE(player.Sees(u"4 / 4"));
  std::vector<GpuColor> pixels;
  Platform::Current().AfterNextPaint([&] {
    const PixelSize size = Window::Current().ScreenSize();
    pixels = Gpu::Current().ReadPixels({0, 0, size.width, size.height});
  });
  player.Frames(1);
  const auto count = [&](int rgb) {
    return std::ranges::count_if(pixels, [rgb](const GpuColor& p) { return Rgb(p.r, p.g, p.b) == rgb; });
  };
  EXPECT_GT(count(Rgb(253, 238, 74)), 0);
  EXPECT_EQ(count(ScrollList::kYellowBar.bar), 0);
}

TEST_F(StandingScreensTest, TheRankingWaitsForItsRevealAndPaysThePrizeOnce) {
  S::Int(SAVEI_YEARLY_CUSTOMERS_NUM) = 9'000'000;
  S::Long(SAVEL_YEARLY_SALES) = 123'450'000;
  const int64_t before = BalanceRecordManager::GetIncome(RecordPeriod::Yearly, RecordType::Reward);
  ParkHost::Current().ShowAnnualRanking();
  player_.Frames(kOpening);
  Tap(u"Overall Ranking");
  EXPECT_EQ(player_.TopFormName().find("RankingList"), std::string::npos);
  player_.Frames(120);
  Press("enter");
  player_.WaitForForm("RankingList");
  Tap(u"Next");
  player_.Settle();
  EXPECT_EQ(Park().GetBestAnnualRankingRank(), 1);
  EXPECT_EQ(BalanceRecordManager::GetIncome(RecordPeriod::Yearly, RecordType::Reward) - before,
            RewardData::FindByPlace(1)->value);
  EXPECT_EQ(ListRankedParks()[0].rival, nullptr);
  EXPECT_FALSE(HoldAnnualRanking()[0].isNewRecord);
}

TEST_F(StandingScreensTest, TheParksOfTheYearScrollByKeysAndByTheWheel) {
  Open(u"RankingList");
  // Looked up afresh, since the screen may build its list again.
  const auto rows = []() -> ScrollList& {
    return Require(As<LayoutForm>(FormManager::GetInstance().GetTopForm()).Get()).ListAt();
  };
  const int last = rows().GetMaxScrollNum();
  ASSERT_GT(last, 0);
  for (int presses = 0; presses < last + 3 && rows().GetScrollNum() != last; ++presses) Press("down");
  EXPECT_EQ(rows().GetScrollNum(), last);
  for (int notches = 0; notches < last + 3 && rows().GetScrollNum() != 0; ++notches) {
    player_.Wheel(1);
    player_.Frames(2);
  }
  EXPECT_EQ(rows().GetScrollNum(), 0);
  Press("escape");
  EXPECT_EQ(player_.TopFormName().find("RankingList"), std::string::npos);
}

// The player's row is highlighted, and its place plate stands on white within it.
TEST(RankingListPictureTest, ThePlayersPlaceStandsOnWhiteInItsHighlightedRow) {
  constexpr int kHighlight = Rgb(247, 213, 0), kRowWidth = 215;
  // In the plate's square, clear of the plate, its crown and its number.
  constexpr int kPlateX = 50, kPlateY = 24;
  TempPlayerFolder folder;
  Player player{{.launch = {.dataDir = folder.Path(), .language = "en"}, .gpu = true}};
  player.NewPark();
  player.Settle();
  player.Open(u"RankingList", kOpening);
  std::vector<GpuColor> pixels;
  PixelSize size{};
  Platform::Current().AfterNextPaint([&] {
    size = Window::Current().ScreenSize();
    pixels = Gpu::Current().ReadPixels({0, 0, size.width, size.height});
  });
  player.Frames(1);
  const auto at = [&](int x, int y) {
    const GpuColor& p = pixels[static_cast<size_t>(y) * size.width + x];
    return Rgb(p.r, p.g, p.b);
  };
  int left = size.width, right = -1, top = size.height;
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      if (at(x, y) != kHighlight) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
    }
  }
  ASSERT_GE(right, left) << "no highlighted row";
  const double scale = (right - left + 1) / static_cast<double>(kRowWidth);
  EXPECT_EQ(at(left + static_cast<int>(kPlateX * scale), top + static_cast<int>(kPlateY * scale)), kWhite);
}

TEST_F(StandingScreensTest, GoalsReadTheirTargetByTheFormOfTheLine) {
  using Condition = ScriptCondition;
  constexpr int kComparer = 3;
  RankData rank;
  rank.termScript = {
      {Ordinal(Condition::Passages), 30, kComparer},           {Ordinal(Condition::FacilityBuilt), -1, 8, kComparer},
      {Ordinal(Condition::SpecialPower), -1, 0, 4, kComparer}, {Ordinal(Condition::FacilityFound), 5},
      {Ordinal(Condition::Money), 5'000'000, kComparer},       {Ordinal(Condition::GoodsRatio), 100, kComparer}};
  std::vector<int64_t> targets;
  for (const RankGoal& goal : MeasureRankGoals(rank)) targets.push_back(goal.target);
  EXPECT_EQ(targets, (std::vector<int64_t>{30, 8, 4, 1, 5'000'000'000, 100}));
}

TEST_F(StandingScreensTest, GoalsShowTheirTargetAndProgressGrouped) {
  constexpr int kRank = 2;
  S::Int(SAVEI_RANK) = kRank;
  S::Int(SAVEI_RANK_PRESENTED) = kRank + 1;
  S::Long(SAVEL_TOTAL_CUSTOMERS_NUM) = 7'911;
  const RankGoal guests = MeasureRankGoals(Data::Rank[kRank])[0];
  ASSERT_GE(guests.target, 1'000);
  ASSERT_GE(guests.value, 1'000);
  Open(u"RankUpInfo");
  EXPECT_TRUE(player_.Sees(Data::Rank[kRank].termTexts[0].Replace(u"<v0>", Comma(guests.target))));
  EXPECT_TRUE(player_.Sees(Comma(guests.value)));
  EXPECT_FALSE(player_.Sees(Concat(guests.value)));
  Press("escape");
}

TEST_F(StandingScreensTest, RankUpIsOfferedOnlyOnceTheGoalsArePresentedAndMet) {
  const auto isOffered = [&] {
    Open(u"RankUpInfo");
    const bool offered = player_.Sees(u"Rank Up");
    Press("escape");
    return offered;
  };
  S::Int(SAVEI_RANK_PRESENTED) = 0;
  EXPECT_FALSE(isOffered());
  S::Int(SAVEI_RANK_PRESENTED) = 1;
  EXPECT_FALSE(isOffered());

  const ScriptLine met{Ordinal(ScriptCondition::EventNotExecuted), Rows::Event::kNoMoney};
  Data::Rank[0].termScript = {met, met, met, met, met};
  FacilityData& facility = Require(Data::Facility.FindFirst([](const FacilityData& row) { return row.Stock == 0; }));
  facility.rankStocks = {3, 50, 0, 0, 0};
  Open(u"RankUpInfo");
  Tap(u"Rank Up");
  player_.Frames(60);
  player_.Settle();
  EXPECT_EQ(Park().GetRank(), 1);
  EXPECT_EQ(facility.Stock, 3);

  S::Int(SAVEI_RANK) = kTopRank;
  Open(u"RankUpInfo");
  Tap(u"Progress");
  EXPECT_TRUE(player_.Sees(u"complete"));
  EXPECT_EQ(Park().GetRank(), kTopRank);
}

TEST_F(StandingScreensTest, TheTallyIsAmongTheStoredRecordsAndALowerOneIsNot) {
  const int total = PlayTheTally(player_);
  ASSERT_FALSE(HasFailure());

  S::Text(SAVES_NAME) = u"Runner-Up";
  RecordFinalScore(total - 1);
  Park().SaveGame(/*automatic=*/false, /*immediate=*/true);
  Park().InitSystemSaveData();
  ASSERT_TRUE(Park().LoadSystem());
  EXPECT_EQ(Park().GetHighScore(), total);
  Open(u"HighScore");
  EXPECT_TRUE(player_.Sees(u"Bramble Fair"));
  Press("right");
  EXPECT_TRUE(player_.Sees(u"2/2"));
}

// Whether a window screen stays drawn under another that has finished opening, and whether its lists take touches
// as those of a window, which every window that shrinks with a narrow view does.
struct WindowCase {
  const char16_t* screen;
  bool drawnWhenCovered;
  bool isExistWindow;
};

void PrintTo(const WindowCase& window, std::ostream* out) { *out << String(window.screen).ToUtf8(); }

class WindowScreensTest : public ScreenFixtureOf<testing::TestWithParam<WindowCase>> {
 protected:
  WindowScreensTest() : ScreenFixtureOf(kOpening) { player_.Settle(); }
};

TEST_P(WindowScreensTest, AScreenBelowTheTopOneShowsItsWindowOnlyWhereItsLayoutSaysSo) {
  const String screen(GetParam().screen);
  Open(screen);
  const Ref<LayoutForm> below = As<LayoutForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(below) << screen.ToUtf8();
  EXPECT_EQ(below->isExistWindow_, GetParam().isExistWindow);

  Open(String(screen == u"RankingList" ? u"HighScore" : u"RankingList"));
  ASSERT_NE(FormManager::GetInstance().GetTopForm(), below);
  int drawnInside = 0;
  ElementNode::drawObserver_ = [&](const ElementNode&, const LayoutForm& form, int depth) {
    if (&form == below.Get() && depth > 0) ++drawnInside;
  };
  const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
  player_.Frames(1);
  EXPECT_EQ(drawnInside > 0, GetParam().drawnWhenCovered) << drawnInside << " elements drawn inside the window";
}

INSTANTIATE_TEST_SUITE_P(Layouts, WindowScreensTest,
                         testing::Values(WindowCase{u"HighScore", true, true},
                                         WindowCase{u"RankingList", false, true}, WindowCase{u"Ranking", false, true},
                                         WindowCase{u"RankUpInfo", false, true},
                                         WindowCase{u"RankUpEvent", true, true}));

// A record's word on the page of points, in Japanese.
const String kRecordWord = u"レコード!";

// Each row of the day's points marks a record with a badge that hides neither the kind's icon, nor any row's figure,
// nor the season icons over the list, in either language, at any size. In Japanese the badge's word is set in the font.
TEST(BalanceReportPointsTest, RecordBadgesLeaveEveryPointIconAndFigureWhole) {
  constexpr int kPointKinds = 4, kBlinkPeriod = 40;
  for (const char* language : {"en", "ja"}) {
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    for (PointData& points : Data::Point) {
      points.DailyTotal = 9876;
      points.IsDailyRecord = true;
    }
    // A full history, so that a season icon stands under every column of the graph, just over the list.
    for (int day = 0; day < BalanceRecordManager::RECENT_DAILY_RECORDS_NUM; ++day) {
      BalanceRecordManager::RecordTodayDailyTotal();
    }
    FormManager::GetInstance().Push(New<SubFormBalanceReportSub>());
    player.Frames(SubFormBalanceReportSub::TOTAL_SPAN + kOpening);
    player.Key("enter");
    player.Frames(kOpening);
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{800, 500}}) {
      const std::string where = std::string(language) + " " + std::to_string(size.width) + "x" +
                                std::to_string(size.height);
      player.Resize(size);
      std::vector<RectangleF> icons, badges;
      int iconFrame = 0;
      ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
        if (!node.bounds || !dynamic_cast<const SubFormBalanceReportSub*>(&form)) return;
        const auto isSheet = [&](SebId sheet) {
          return node.pack.At(kNoRow) == sheet.pack && node.sheet.At(kNoRow) == sheet.index;
        };
        if (isSheet(R::Icon::SEB_ICO16X16_POINT)) {
          icons.push_back(DrawnPicture(*node.bounds, *R::Icon::Ico16x16Point(), iconFrame++ % kPointKinds));
        } else if (isSheet(R::Com::SEB_NEW_RECORD)) {
          badges.push_back(DrawnPicture(*node.bounds, *R::Com::NewRecord(), node.frame.At(kNoRow)));
        }
      };
      const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
      // The badges blink: a whole period shows each of them lit, two frames at a time.
      std::vector<DrawnOverlap> overlaps;
      for (int frame = 0; frame < kBlinkPeriod; frame += 2) {
        for (const DrawnOverlap& overlap : player.Overlaps()) overlaps.push_back(overlap);
      }
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        if (drawn.kind == DrawnBox::Kind::Text && drawn.name == kRecordWord) badges.push_back(drawn.box);
      };
      player.Frames(kBlinkPeriod);
      drawnBoxObserver = nullptr;
      ASSERT_FALSE(badges.empty()) << where;
      ASSERT_FALSE(icons.empty()) << where;
      for (const RectangleF& badge : badges) {
        for (const RectangleF& icon : icons) {
          EXPECT_FALSE(Overlap(badge, icon))
              << where << ": the badge at (" << badge.left << ", " << badge.top << ")-(" << badge.right << ", "
              << badge.bottom << ") over the icon at (" << icon.left << ", " << icon.top << ")-(" << icon.right
              << ", " << icon.bottom << ")";
        }
      }
      const auto isBadge = [](const DrawnBox& box) {
        return !box.name.IsNull() && (box.name.Contains(u"new_record") || box.name == kRecordWord);
      };
      for (const DrawnOverlap& overlap : overlaps) {
        EXPECT_FALSE(isBadge(overlap.first) || isBadge(overlap.second)) << where << ": " << overlap.ToString();
      }
    }
  }
}

// A day's figure, as both the sales and the visitors of every day in the window, and the labels of the tops that it
// gives: in yen in English and in Japanese, and in dollars.
struct ScaleCase {
  int64_t dayFigure;
  const char16_t* englishSales;
  const char16_t* japaneseSales;
  const char16_t* dollarSales;
  const char16_t* englishVisitors;
  const char16_t* japaneseVisitors;
};

// A top too long for ten thousands is counted in the language's next unit, with that unit shown, and every label
// fits its box beside the chart, readable and clear of everything else, at any size.
TEST(BalanceReportScaleTest, TopsAreLabelledInTheLanguagesOwnUnitsAndFitBesideTheChart) {
  constexpr ScaleCase kCases[] = {
      {90'000, u"¥90,000", u"90,000円", u"$900", u"90,000", u"90,000人"},
      {99'999, u"¥100k", u"10万円", u"$1,000", u"100k", u"10万人"},
      {100'000, u"¥100k", u"10万円", u"$1,000", u"100k", u"10万人"},
      {1'000'000, u"¥1M", u"100万円", u"$10,000", u"1M", u"100万人"},
      {2'000'000, u"¥2M", u"200万円", u"$20,000", u"2M", u"200万人"},
      {20'000'000, u"¥20M", u"2000万円", u"$200k", u"20M", u"2000万人"},
      {300'000'000, u"¥300M", u"3億円", u"$3M", u"300M", u"3億人"},
      {INT32_MAX, u"¥3000M", u"30億円", u"$30M", u"3000M", u"30億人"},
  };
  // The labels' size is 8; one that does not fit its box is drawn smaller, and one size smaller is as far as a label
  // of five figures goes.
  constexpr float kLeastHeight = 6.5f;
  for (const char* language : {"en", "ja"}) {
    const bool english = std::string(language) == "en";
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    for (const bool dollars : {false, true}) {
      S::Int(SYSSAVEI_CURRENCY) = dollars ? 1 : 0;
      for (const ScaleCase& scale : kCases) {
        S::Long(SAVEL_DAILY_SALES) = scale.dayFigure;
        S::Int(SAVEI_DAILY_CUSTOMERS_NUM) = static_cast<int>(scale.dayFigure);
        for (int day = 0; day < BalanceRecordManager::RECENT_DAILY_RECORDS_NUM; ++day) {
          BalanceRecordManager::RecordTodayDailyTotal();
        }
        const Ref<SubFormBalanceReportSub> report = New<SubFormBalanceReportSub>();
        FormManager::GetInstance().Push(report);
        player.Frames(SubFormBalanceReportSub::TOTAL_SPAN + kOpening);

        const String sales(dollars ? scale.dollarSales : english ? scale.englishSales : scale.japaneseSales);
        const String visitors(english ? scale.englishVisitors : scale.japaneseVisitors);
        const std::string where = std::string(language) + (dollars ? " in dollars, " : ", ") +
                                  std::to_string(scale.dayFigure) + " a day";
        EXPECT_TRUE(player.Sees(sales)) << where << ": " << sales.ToUtf8();
        EXPECT_TRUE(player.Sees(visitors)) << where << ": " << visitors.ToUtf8();
        // The English figures carry no counter word as "人" does, so the visitors' axis says what it counts under its
        // top value: a bare "200" in red beside the sales' blue left the guests' axis to be guessed.
        const String unit = english ? String(u"Guests") : String(u"");
        for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{500, 800}}) {
          player.Resize(size);
          const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
          std::vector<float> heights;
          bool unitDrawn = false;
          const auto observer = drawnBoxObserver;
          const ScopeGuard restore([&] { drawnBoxObserver = observer; });
          drawnBoxObserver = [&](const DrawnBox& drawn) {
            if (drawn.kind == DrawnBox::Kind::Text &&
                (drawn.name == sales || drawn.name == visitors || (english && drawn.name == unit))) {
              unitDrawn = unitDrawn || drawn.name == unit;
              heights.push_back((drawn.box.bottom - drawn.box.top) / zoom);
            }
          };
          player.Frames(1);
          drawnBoxObserver = observer;
          if (english) {
            EXPECT_TRUE(unitDrawn) << where << " at " << size.width << "x" << size.height
                                   << ": the visitors' axis does not say what it counts";
          }
          for (const float height : heights) {
            EXPECT_GT(height, kLeastHeight) << where << " at " << size.width << "x" << size.height;
          }
          for (const DrawnOverlap& overlap : player.Overlaps()) {
            const auto isOurs = [&](const String& name) {
              return name == sales || name == visitors || (english && name == unit);
            };
            const bool isLabel = isOurs(overlap.first.name) || isOurs(overlap.second.name);
            EXPECT_FALSE(isLabel) << where << " at " << size.width << "x" << size.height << ": "
                                  << overlap.ToString();
          }
        }
        player.Resize(HeadlessWindow::kDefaultSize);
        FormManager::GetInstance().RemoveForm(*report);
        player.Frames(2);
      }
    }
    S::Int(SYSSAVEI_CURRENCY) = 0;
  }
}

// The night's summary and the day's takings write their titles lower in their window than most windows do; the
// window's title bar stands round them, its band of colour as deep above the title's words as below them. So in
// English and in Japanese, lying on its side and standing: "How many times guests felt" sat low in its bar, with an
// empty band of the bar above it.
TEST(NightWindowTitleTest, EachTitleStandsInTheMiddleOfItsBar) {
  constexpr float kLeeway = 2;  // In the game's pixels: the bar and the words land on whole pixels of their own.
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    const Image& window = *R::Window::ImgAggregateWindow();
    // The bar in the picture's middle column: from its first opaque row to the cream of the sheet under it.
    const int column = window.GetWidth() / 2;
    int barTop = 0;
    while (barTop < window.GetHeight() && (static_cast<uint32_t>(window.GetARGBPixel(column, barTop)) >> 24) != 0xFF)
      ++barTop;
    const auto isCream = [&](int row) {
      const auto argb = static_cast<uint32_t>(window.GetARGBPixel(column, row));
      return ((argb >> 16) & 0xFF) > 200 && ((argb >> 8) & 0xFF) > 180;
    };
    int barFoot = barTop;
    while (barFoot < window.GetHeight() && !isCream(barFoot)) ++barFoot;
    ASSERT_LT(barFoot, window.GetHeight()) << "the window's picture has no sheet";
    const float barMiddle = static_cast<float>(barTop + barFoot) / 2;
    const String titles[] = {DialogData::Get(DialogData::TitleAggregate, 0),
                             DialogData::Get(DialogData::TitleAggregate, 1), LT(u"今期の営業結果")};
    OpenTheNightSummary(player, {30, 20, 10});
    for (const String& title : titles) {
      SCOPED_TRACE(title.ToUtf8());
      for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        player.Resize(size);
        player.Frames(5);
        std::optional<RectangleF> words, picture;
        const auto observer = drawnBoxObserver;
        const ScopeGuard restore([&] { drawnBoxObserver = observer; });
        drawnBoxObserver = [&](const DrawnBox& drawn) {
          if (drawn.kind == DrawnBox::Kind::Text && drawn.name == title) words = drawn.box;
          // The window is drawn in pieces of its picture.
          if (drawn.kind != DrawnBox::Kind::Picture || drawn.image.Get() != &window) return;
          const RectangleF& piece = drawn.box;
          picture = picture ? RectangleF{std::min(picture->left, piece.left), std::min(picture->top, piece.top),
                                         std::max(picture->right, piece.right), std::max(picture->bottom, piece.bottom)}
                            : piece;
        };
        player.Frames(1);
        drawnBoxObserver = observer;
        ASSERT_TRUE(words) << "the title is not drawn";
        ASSERT_TRUE(picture) << "the window is not drawn";
        const float zoom = picture->Height() / static_cast<float>(window.GetHeight());
        const float middle = ((words->top + words->bottom) / 2 - picture->top) / zoom;
        EXPECT_NEAR(middle, barMiddle, kLeeway)
            << "the title's middle stands " << middle << " below the window's top, in a bar from " << barTop << " to "
            << barFoot;
      }
      player.Resize(HeadlessWindow::kDefaultSize);
      player.Frames(2);
      player.Key("enter");
      player.Frames(kOpening + SubFormBalanceReportSub::TOTAL_SPAN);
    }
  }
}

// The night's summary keeps its board in the middle of its window, and its closing bar clear of the Next key in the
// corner and whole inside the screen, a margin from its edges, landscape and portrait. The bar stood a pixel into
// the bottom edge, its frame against the window's edge, and on a standing screen as narrow as itself ran from edge
// to edge.
TEST_F(StandingScreensTest, TheNightSummaryCentresItsBoardAndKeepsItsBarClearOfNext) {
  constexpr int kOpeningWait = 24 + 10;
  // The bar's picture leaves a row clear above its frame and two below; its frame keeps this far from the edges.
  constexpr int kClearAbove = 1, kClearBelow = 2, kLeastMargin = 2;
  FormManager::GetInstance().Push(New<SubFormAggregateSub>());
  player_.Frames(kOpeningWait + kOpening);
  for (const PixelSize size :
       {PixelSize{1280, 800}, PixelSize{500, 800}, PixelSize{800, 500}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player_.Resize(size);
    player_.Frames(5);
    std::optional<editor::Rect> window, board, bar;
    int boardShownWidth = 0;  // A nine-slice picture with a clear last column shows a pixel short of its box.
    // Known by their sizes: the window, the board of tallies in it and the bar at the bottom.
    constexpr std::pair kBoardSize{215, 150};
    constexpr int kBarHeight = 22, kBarWidest = 240, kBarNarrowest = 200;
    ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
      if (!node.bounds || !dynamic_cast<const SubFormAggregateSub*>(&form)) return;
      const std::pair drawnSize{node.bounds->width, node.bounds->height};
      if (drawnSize == std::pair{layout::kScreenWindowWidth, layout::kScreenWindowHeight}) window = node.bounds;
      if (drawnSize == kBoardSize) {
        board = node.bounds;
        boardShownWidth = node.RightOutline() >= 0 ? node.RightOutline() + 1 : node.bounds->width;
      }
      if (drawnSize.second == kBarHeight && drawnSize.first >= kBarNarrowest && drawnSize.first <= kBarWidest)
        bar = node.bounds;
    };
    const ScopeGuard stopWatching([] { ElementNode::drawObserver_ = nullptr; });
    player_.Frames(1);
    ASSERT_TRUE(window && board && bar);
    const int leftMargin = board->x - window->x;
    const int rightMargin = window->x + window->width - (board->x + boardShownWidth);
    EXPECT_LE(std::abs(leftMargin - rightMargin), 1) << "the board stands " << leftMargin << " from the window's left and "
                                                     << rightMargin << " from its right";
    // The picture of the Next key, which reaches in less far than its touch region and is shorter.
    GameView& view = GameView::GetInstance();
    const auto width = static_cast<float>(view.GetGameWidth()), height = static_cast<float>(view.GetGameHeight());
    ASSERT_GT(view.GetSideSoftKeyReach(), 0);
    const RectangleF next{width - static_cast<float>(view.GetSideSoftKeyReach()),
                          height - static_cast<float>(view.GetSideSoftHeight()), width, height};
    EXPECT_FALSE(Overlap(Edges(*bar), next)) << "the bar at (" << bar->x << ", " << bar->y << ")-("
                                             << bar->x + bar->width << ", " << bar->y + bar->height
                                             << ") under Next at (" << next.left << ", " << next.top << ")";
    EXPECT_FALSE(Overlap(Edges(*bar), Edges(*window)));
    const int frameTop = bar->y + kClearAbove, frameBottom = bar->y + bar->height - kClearBelow;
    EXPECT_GE(bar->x, kLeastMargin) << "the bar's left end at " << bar->x;
    EXPECT_LE(bar->x + bar->width, view.GetGameWidth() - kLeastMargin) << "the bar's right end at " << bar->x + bar->width;
    EXPECT_LE(frameBottom, view.GetGameHeight() - kLeastMargin) << "the bar's frame ends at " << frameBottom;
    EXPECT_GE(frameTop, 0);
  }
}

// The night's stars twinkle all over the screen, each whole inside it, while the window is still to come and after,
// landscape and portrait: a star born near the right or bottom edge was cut off by it.
TEST_F(StandingScreensTest, TheNightsStarsStandWholeInsideTheScreen) {
  constexpr int kCurtainFrames = 20, kWatchedFrames = 200;
  const List<String> stars{R::Effect::ImgStar0()->GetFullName(), R::Effect::ImgStar1()->GetFullName(),
                           R::Effect::ImgStar2()->GetFullName()};
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player_.Resize(size);
    const Ref<SubFormAggregateSub> summary = New<SubFormAggregateSub>();
    FormManager::GetInstance().Push(summary);
    player_.Frames(kCurtainFrames);  // The screen slides in whole, stars and all.
    int seen = 0;
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Picture || !stars.Contains(drawn.name)) return;
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      ++seen;
      const bool inside = shown->left >= 0 && shown->top >= 0 && shown->right <= static_cast<float>(size.width) &&
                          shown->bottom <= static_cast<float>(size.height);
      EXPECT_TRUE(inside) << "a star from " << shown->left << "," << shown->top << " to " << shown->right << ","
                          << shown->bottom << " runs past the screen's edge";
    };
    const ScopeGuard stopWatching([] { drawnBoxObserver = nullptr; });
    player_.Frames(kWatchedFrames);
    drawnBoxObserver = nullptr;
    EXPECT_GT(seen, 0) << "no star twinkled";
    FormManager::GetInstance().RemoveForm(*summary);
    player_.Frames(2);
  }
}

// The night's tallies keep their tracks off the board's rim, and each figure clear of the end of its gauge and inside
// its track, all of a page's figures in one column: the day's longest gauge, one that ends where a figure stands (as
// 28 beside 63 did, which moved into its gauge alone), and figures of many digits, landscape and portrait, on both
// pages.
TEST_F(StandingScreensTest, TheNightTalliesKeepTheirGaugesAndFiguresInsideTheBoard) {
  const std::vector<std::vector<int>> kDays = {
      {81, 41, 9, 6, 4}, {154, 81, 51, 2}, {99'999, 98'000, 50'000, 1}, {63, 28, 20, 3, 3}};
  constexpr std::pair kBoardSize{215, 150};
  // A track is the row's one wide strip of its height; the name's plate beside it is narrower.
  constexpr int kTrackHeight = 16, kLeastTrackWidth = 100;
  for (const std::vector<int>& day : kDays) {
    SCOPED_TRACE(testing::PrintToString(day));
    const Ref<SubFormAggregateSub> summary = OpenTheNightSummary(player_, day);
    for (const char* page : {"the feelings", "the reasons for going home"}) {
      SCOPED_TRACE(page);
      for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        player_.Resize(size);
        player_.Frames(5);
        const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
        std::optional<editor::Rect> board, gauge, drawnLast;
        int boardShownWidth = 0;
        std::vector<editor::Rect> tracks;
        std::vector<std::pair<editor::Rect, editor::Rect>> figuresOnGauges;  // A figure's box and its row's gauge.
        std::optional<RectangleF> lastText;
        const auto observer = drawnBoxObserver;
        const ScopeGuard restore([&] {
          drawnBoxObserver = observer;
          ElementNode::drawObserver_ = nullptr;
        });
        drawnBoxObserver = [&](const DrawnBox& drawn) {
          if (drawn.kind == DrawnBox::Kind::Text) lastText = drawn.box;
        };
        // A node is told of after what it drew: a row's gauge, then its track, then its figure's words and the figure.
        ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
          if (!node.bounds || &form != summary.Get()) return;
          const editor::Rect& at = *node.bounds;
          const ScopeGuard remember([&] { drawnLast = at; });
          if (std::pair{at.width, at.height} == kBoardSize) {
            board = at;
            boardShownWidth = node.RightOutline() >= 0 ? node.RightOutline() + 1 : at.width;
          } else if (at.height == kTrackHeight && at.width >= kLeastTrackWidth) {
            tracks.push_back(at);
            gauge = drawnLast;
          } else if (at.width == 0 && at.height == 0 && lastText && gauge) {
            const int width = static_cast<int>(std::lround((lastText->right - lastText->left) / zoom));
            figuresOnGauges.emplace_back(editor::Rect{at.x, at.y, width, 1}, *gauge);
            gauge.reset();
          }
        };
        player_.Frames(1);
        ASSERT_TRUE(board);
        ASSERT_EQ(tracks.size(), day.size());
        ASSERT_EQ(figuresOnGauges.size(), day.size());
        // The board's right rim is its last shown column; the cream before it shows as the cream inside its left rim.
        const int rim = board->x + boardShownWidth - 1;
        for (const editor::Rect& track : tracks) {
          EXPECT_LT(track.x + track.width, rim) << "a track ends on the board's rim at " << rim;
        }
        for (size_t i = 0; i < day.size(); ++i) {
          const auto& [figure, bar] = figuresOnGauges[i];
          const editor::Rect& track = tracks[i];
          const int gaugeEnd = bar.x + bar.width, figureEnd = figure.x + figure.width;
          EXPECT_TRUE(gaugeEnd <= figure.x || gaugeEnd >= figureEnd)
              << day[i] << " at " << figure.x << " to " << figureEnd << ", cut by its gauge's end at " << gaugeEnd;
          EXPECT_GE(figure.x, track.x) << day[i];
          EXPECT_LE(figureEnd, track.x + track.width) << day[i] << " runs past its track";
          EXPECT_EQ(figure.x, figuresOnGauges.front().first.x)
              << day[i] << " stands apart from " << day.front() << ", out of the figures' column";
        }
      }
      player_.Resize(HeadlessWindow::kDefaultSize);
      player_.Frames(2);
      player_.Tap(u"Next");
      player_.Frames(kOpening);
    }
    for (const char* page : {"the takings", "the points"}) {
      player_.WaitUntil(std::string("Next on ") + page, [&] { return player_.Sees(u"Next"); });
      player_.Tap(u"Next");
      player_.Frames(kOpening);
    }
    player_.WaitUntil("the summary to close", [&] { return !FormManager::GetInstance().Forms().Contains(summary.Get()); });
  }
}

// The key focus on a tally breathes inside the board, clear of its rim, on both pages, landscape and portrait.
TEST_F(StandingScreensTest, TheNightTallysFocusBreathesInsideTheBoard) {
  constexpr int kBreathFrames = 31;
  constexpr float kRim = 1;  // The board's frame, in view units.
  OnEachTallyPageWithItsFocus(player_, [&](const PixelSize& size) {
    const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    std::optional<RectangleF> board;
    std::vector<RectangleF> frames;  // The pieces of the focus's frame, corners and sides.
    const auto unite = [](std::optional<RectangleF>& into, const RectangleF& r) {
      into = into ? RectangleF{std::min(into->left, r.left), std::min(into->top, r.top),
                               std::max(into->right, r.right), std::max(into->bottom, r.bottom)}
                  : r;
    };
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::string name = drawn.name.ToUtf8();
      const std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      if (name.find("nine_slice_27") != std::string::npos) unite(board, *shown);
      if (name.find("key_select") != std::string::npos) frames.push_back(*shown);
    };
    for (int frame = 0; frame < kBreathFrames; ++frame) player_.Frames(1);
    drawnBoxObserver = observer;
    ASSERT_TRUE(board);
    ASSERT_FALSE(frames.empty()) << "no focus was drawn";
    // The frame lands on whole pixels, so a breath that ends within half a pixel of the rim shows none of it.
    const float rim = kRim * zoom, touch = 0.5f;
    for (const RectangleF& frame : frames) {
      EXPECT_GE(frame.left, board->left + rim - touch) << "the focus at " << frame.left << " over the rim at " << board->left;
      EXPECT_LE(frame.right, board->right - rim + touch) << "the focus to " << frame.right << " over the rim at " << board->right;
      EXPECT_GE(frame.top, board->top + rim - touch) << "the focus at " << frame.top << " over the rim at " << board->top;
      EXPECT_LE(frame.bottom, board->bottom - rim + touch) << "the focus to " << frame.bottom << " over the rim at " << board->bottom;
    }
  });
}

// The key focus on a tally leaves the row's icon and figure whole over a whole breath, on both pages, landscape and
// portrait: a row is too low for the frame's band, which crossed the top and foot of the icon and the top of the figure.
TEST_F(StandingScreensTest, TheNightTallysFocusLeavesItsRowsIconAndFigureWhole) {
  constexpr int kBreathFrames = 31;
  OnEachTallyPageWithItsFocus(player_, [&](const PixelSize&) {
    std::vector<RectangleF> frames, kept;  // The focus's pieces as they show; the icons and figures that they must miss.
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const std::string name = drawn.name.ToUtf8();
      if (drawn.kind == DrawnBox::Kind::Text && !name.empty() && std::ranges::all_of(name, ::isdigit)) {
        kept.push_back(drawn.box);
        return;
      }
      std::optional<RectangleF> shown = ShownBox(drawn);
      if (!shown) return;
      if (name.starts_with("ico16x16")) kept.push_back(*shown);
      if (name.find("key_select") == std::string::npos) return;
      if (drawn.clip) {
        shown = RectangleF{std::max(shown->left, drawn.clip->left), std::max(shown->top, drawn.clip->top),
                           std::min(shown->right, drawn.clip->right), std::min(shown->bottom, drawn.clip->bottom)};
      }
      if (shown->left < shown->right && shown->top < shown->bottom) frames.push_back(*shown);
    };
    for (int frame = 0; frame < kBreathFrames; ++frame) player_.Frames(1);
    drawnBoxObserver = observer;
    ASSERT_FALSE(frames.empty()) << "no focus was drawn";
    ASSERT_FALSE(kept.empty()) << "no icon or figure was drawn";
    // The frame lands on whole pixels: what it shares with a box by less than one of them shows nothing.
    constexpr float kPixel = 1;
    const auto crosses = [&](const RectangleF& a, const RectangleF& b) {
      return std::min(a.right, b.right) - std::max(a.left, b.left) >= kPixel &&
             std::min(a.bottom, b.bottom) - std::max(a.top, b.top) >= kPixel;
    };
    for (const RectangleF& frame : frames) {
      for (const RectangleF& whole : kept) {
        EXPECT_FALSE(crosses(frame, whole)) << "the focus at (" << frame.left << ", " << frame.top << ")-("
                                            << frame.right << ", " << frame.bottom << ") over (" << whole.left
                                            << ", " << whole.top << ")-(" << whole.right << ", " << whole.bottom
                                            << ")";
      }
    }
  });
}

// Every reason for going home, the longest ones drawn smaller to fit, stands a few pixels clear of its icon and as
// far from its box's frame, in both languages, landscape and portrait: おなかが空いた, centred in a box that began
// under the icon, seemed to touch its fork, and "Closing Time" ran up to the frame with twice the room at its left.
TEST(NightReasonsTest, EveryReasonStandsClearOfItsIconAndItsFrameAlike) {
  constexpr float kLeastGap = 2;     // In the game's pixels.
  constexpr float kRowsOwnSize = 8;
  constexpr float kLanding = 0.5f;  // A box lands on whole pixels of the view.
  // The icon stands a pixel into the box, whose frame, a pixel wide, ends it 79 pixels from its left.
  constexpr float kIconLeft = 1, kBoxWidth = 79, kFrame = 1;
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    // Every reason, in the order of the table.
    std::vector<int> day;
    for ([[maybe_unused]] const ReturnReasonData& reason : Data::ReturnReason) {
      day.push_back(200 - static_cast<int>(day.size()));
    }
    OpenTheNightSummary(player, day);
    player.Key("enter");
    player.Frames(kOpening);
    std::vector<String> names;
    for (const ReturnReasonData& row : Data::ReturnReason) names.push_back(LT(row.name));
    // Eight rows show at once; the list scrolls to the rest.
    for (int scrolled = 0; scrolled < 2; ++scrolled) {
      for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        player.Resize(size);
        player.Frames(5);
        std::vector<RectangleF> icons, words;
        float zoom = 0;
        const auto observer = drawnBoxObserver;
        const ScopeGuard restore([&] { drawnBoxObserver = observer; });
        drawnBoxObserver = [&](const DrawnBox& drawn) {
          const bool isName = drawn.kind == DrawnBox::Kind::Text && std::ranges::find(names, drawn.name) != names.end();
          if (isName) words.push_back(drawn.box);
          // The rows' icons; the bar above the summary shows the season in one of the same size.
          const std::string picture = drawn.name.ToUtf8();
          if (picture.find("ico16x16_") == std::string::npos || picture.find("season") != std::string::npos) return;
          if (const std::optional<RectangleF> shown = ShownBox(drawn)) {
            icons.push_back(*shown);
            zoom = (drawn.box.bottom - drawn.box.top) / 16;
          }
        };
        player.Frames(1);
        drawnBoxObserver = observer;
        ASSERT_FALSE(words.empty());
        ASSERT_EQ(words.size(), icons.size());
        for (size_t row = 0; row < words.size(); ++row) {
          const float fromIcon = words[row].left - icons[row].right;
          const float frame = icons[row].left + (kBoxWidth - kIconLeft - kFrame) * zoom;
          const float fromFrame = frame - words[row].right;
          EXPECT_GE(fromIcon, kLeastGap * zoom - kLanding)
              << "a name at " << words[row].left << " against its icon, which ends at " << icons[row].right;
          EXPECT_GE(fromFrame, kLeastGap * zoom - kLanding)
              << "a name ending at " << words[row].right << " against its box's frame at " << frame;
          EXPECT_NEAR(fromIcon, fromFrame, zoom + kLanding)
              << "a name ending at " << words[row].right << " stands " << fromIcon << " from its icon and " << fromFrame
              << " from its frame";
          // The Japanese names are short enough to stand at the rows' own size, as the feelings' names do: with room
          // to spare beside the longest, "おなかが空いた" and "座る場所がない" set the whole page a size smaller.
          if (std::string(language) == "ja") {
            EXPECT_NEAR(words[row].bottom - words[row].top, kRowsOwnSize * zoom, 0.1f)
                << "row " << row << " is drawn smaller than the rows' own size";
          }
        }
      }
      player.Resize(HeadlessWindow::kDefaultSize);
      for (int row = 0; row < 8; ++row) player.Key("down");
      player.Frames(10);
    }
  }
}

// Every page of the night's summary shows the same way on: its Next key, which turns to the next page, from the
// guests' feelings to their reasons for going home, the takings and the points, and then closes the summary.
TEST_F(StandingScreensTest, EveryPageOfTheNightSummaryMovesOnByItsNextKey) {
  FormManager& forms = FormManager::GetInstance();
  const Ref<SubFormAggregateSub> summary = New<SubFormAggregateSub>();
  forms.Push(summary);
  // Its window shows once the season's events have ended.
  constexpr int kOpeningWait = 24 + 10;
  player_.Frames(kOpeningWait + kOpening);
  const auto onTop = [&](const char* name) { return player_.TopFormName().find(name) != std::string::npos; };
  const auto next = [&](const std::string& page) {
    SCOPED_TRACE(page);
    player_.WaitUntil("Next on " + page, [&] { return player_.Sees(u"Next"); });
    player_.Tap(u"Next");
    player_.Frames(kOpening);
  };
  next("the feelings");
  next("the reasons for going home");
  player_.WaitUntil("the takings", [&] { return onTop("BalanceReport") && player_.Sees(u"Sales"); });
  next("the takings");
  EXPECT_TRUE(onTop("BalanceReport")) << "Next on the takings did not turn to the points, on " << player_.TopFormName();
  EXPECT_FALSE(player_.Sees(u"Sales")) << "the takings still stand";
  next("the points");
  player_.WaitUntil("the summary to close", [&] { return !forms.Forms().Contains(summary.Get()); });
}

// While the takings' graphs grow, the blank Next key shows a row of dots, so that the page does not seem stuck; once
// they stand, Next shows in their place, and the dots are gone.
TEST_F(StandingScreensTest, TheTakingsShowThatNextIsComingWhileTheGraphsGrow) {
  constexpr size_t kDots = 3;
  const auto dotsOnTheRightKey = [&](PixelSize size) {
    const float width = static_cast<float>(size.width), height = static_cast<float>(size.height);
    std::vector<RectangleF> dots;
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      const RectangleF& box = drawn.box;
      const float w = box.right - box.left, h = box.bottom - box.top;
      const bool inTheCorner = box.left > width * 3 / 4 && box.top > height * 3 / 4;
      if (drawn.kind == DrawnBox::Kind::Fill && inTheCorner && w > 0 && std::abs(w - h) < 0.5f && w < 20) {
        dots.push_back(box);
      }
    };
    player_.Frames(1);
    return dots;
  };
  const Ref<SubFormBalanceReportSub> report = New<SubFormBalanceReportSub>();
  FormManager::GetInstance().Push(report);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player_.Resize(size);
    player_.Frames(10);
    ASSERT_FALSE(player_.Sees(u"Next"));
    const std::vector<RectangleF> dots = dotsOnTheRightKey(size);
    ASSERT_EQ(dots.size(), kDots);
    for (size_t i = 1; i < dots.size(); ++i) {
      EXPECT_FLOAT_EQ(dots[i].top, dots[0].top) << "the dots stand in a row";
      EXPECT_GT(dots[i].left, dots[i - 1].right) << "the dots stand apart";
    }
  }
  player_.Frames(SubFormBalanceReportSub::TOTAL_SPAN);
  EXPECT_TRUE(player_.Sees(u"Next"));
  EXPECT_TRUE(dotsOnTheRightKey(PixelSize{720, 1280}).empty());
  player_.Resize(HeadlessWindow::kDefaultSize);
}

// A tap while the takings count up does not go on past them: the count runs on to the day's own sales and visitors,
// which stand until a tap after the count turns to the points.
TEST_F(StandingScreensTest, ATapWhileTheTakingsCountUpLeavesTheDaysFiguresToBeShown) {
  struct Report : SubFormBalanceReportSub {
    int Sales() const { return sales_; }
    int Visitors() const { return customerNum_; }
  };
  constexpr int kSales = 52'600, kVisitors = 139;
  S::Long(SAVEL_DAILY_SALES) = kSales;
  S::Int(SAVEI_DAILY_CUSTOMERS_NUM) = kVisitors;
  BalanceRecordManager::RecordTodayDailyTotal();
  const Ref<Report> report = New<Report>();
  FormManager::GetInstance().Push(report);
  player_.WaitUntil("the visitors to be counted", [&] { return report->Visitors() > 0; });
  ASSERT_LT(report->Visitors(), kVisitors / 2) << "the count was nearly over";
  player_.Tap(u"Sales");
  player_.WaitUntil(
      "the day's visitors", [&] { return report->Visitors() == kVisitors; }, SubFormBalanceReportSub::TOTAL_SPAN);
  EXPECT_EQ(report->Sales(), kSales);
  player_.Frames(kOpening);
  EXPECT_TRUE(player_.Sees(u"Sales")) << "the tap went on past the day's figures";
  player_.Tap(u"Sales");
  player_.Frames(kOpening);
  EXPECT_FALSE(player_.Sees(u"Sales")) << "a tap after the count did not turn to the points";
  EXPECT_EQ(player_.TopFormName(), "Report");
}

// Each day's visitors' point stands clear of every bar of the takings, whether it falls inside its own bar's height, at
// its top or above it, landscape and portrait: a point drawn over the middle of its bar covered part of the bar.
TEST_F(StandingScreensTest, TheVisitorsPointsStandClearOfTheTakingsBars) {
  constexpr int64_t kSales = 90'000;
  // The visitors of eight days, their top 80: a point 84 pixels up at the top, the bars all 60 high.
  constexpr int kVisitors[] = {20, 40, 80, 30, 57, 10, 50, 70};
  for (const int visitors : kVisitors) {
    S::Long(SAVEL_DAILY_SALES) = kSales;
    S::Int(SAVEI_DAILY_CUSTOMERS_NUM) = visitors;
    BalanceRecordManager::RecordTodayDailyTotal();
  }
  const Ref<SubFormBalanceReportSub> report = New<SubFormBalanceReportSub>();
  FormManager::GetInstance().Push(report);
  player_.Frames(SubFormBalanceReportSub::TOTAL_SPAN + kOpening);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player_.Resize(size);
    player_.Frames(5);
    const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
    // The window may stand a little smaller than the view.
    constexpr float kBarWidth = 6, kPointSize = 4, kSlack = 0.5f;
    std::vector<RectangleF> bars, points;
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      if (drawn.kind != DrawnBox::Kind::Fill) return;
      const RectangleF& box = drawn.box;
      const float width = (box.right - box.left) / zoom, height = (box.bottom - box.top) / zoom;
      if (std::abs(width - kBarWidth) < kSlack && height > 1) bars.push_back(box);
      if (std::abs(width - kPointSize) < kSlack && std::abs(height - width) < kSlack / 10) points.push_back(box);
    };
    player_.Frames(1);
    ASSERT_EQ(bars.size(), std::size(kVisitors));
    ASSERT_EQ(points.size(), std::size(kVisitors));
    for (size_t day = 0; day < points.size(); ++day) {
      const RectangleF& point = points[day];
      for (const RectangleF& bar : bars) {
        EXPECT_GT(Apart(point, bar), 0) << "day " << day << ": the point at (" << point.left << ", " << point.top
                                        << ")-(" << point.right << ", " << point.bottom << ") on the bar at ("
                                        << bar.left << ", " << bar.top << ")-(" << bar.right << ", " << bar.bottom
                                        << ")";
      }
      // It stands by its own day's bar, nearer it than the next.
      EXPECT_LT(point.left - bars[day].right, day + 1 < bars.size() ? bars[day + 1].left - point.right : INFINITY)
          << "day " << day;
    }
  }
  player_.Resize(HeadlessWindow::kDefaultSize);
}

// A record's slip on the page of points meets no figure and no season icon, and the top rows' slips stand two rows
// clear of the figures that they mark (the bottom rows' one), in both languages, under a full row of season icons. A
// bottom row's slip keeps a clear row from the underline of the row above it: it lay over that underline, touching the
// row above. In Japanese the slip is its word set in the font, as tall as the slip, whose last row the font's room
// under the letters stands for: katakana drawn pixel by pixel in five rows ran their strokes together.
TEST(NightPointsTest, RecordSlipsStandClearOfTheirFigures) {
  constexpr int kClearRows = 2, kSlipHeight = 6;
  constexpr float kUnderlineWidth = 46, kUnderlineHeight = 2;
  for (const char* language : {"en", "ja"}) {
    SCOPED_TRACE(language);
    TempPlayerFolder folder;
    Player player{{.launch = {.dataDir = folder.Path(), .language = language}}};
    player.NewPark();
    player.Settle();
    S::Int(SAVEI_DAILY_CUSTOMERS_NUM) = 120;
    for (int day = 0; day < BalanceRecordManager::RECENT_DAILY_RECORDS_NUM; ++day) {
      BalanceRecordManager::RecordTodayDailyTotal();
    }
    const int figures[] = {15, 7, 123, 4567};
    int i = 0;
    for (const PointType type : {PointType::Point1, PointType::Point2, PointType::Point3, PointType::Point4}) {
      PointData& points = const_cast<PointData&>(Require(PointData::GetPointDataByType(type)));
      points.DailyTotal = figures[i++];
      points.IsDailyRecord = true;
    }
    const Ref<SubFormBalanceReportSub> report = New<SubFormBalanceReportSub>();
    FormManager::GetInstance().Push(report);
    player.Frames(SubFormBalanceReportSub::TOTAL_SPAN + kOpening);
    player.Tap(String(std::string(language) == "en" ? u"Next" : u"次へ"));
    player.Frames(kOpening);
    for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
      player.Resize(size);
      player.Frames(5);
      const float zoom = static_cast<float>(size.width) / static_cast<float>(GameView::GetInstance().GetGameWidth());
      std::vector<RectangleF> slips, digits, icons, underlines;
      const auto observer = drawnBoxObserver;
      const ScopeGuard restore([&] { drawnBoxObserver = observer; });
      drawnBoxObserver = [&](const DrawnBox& drawn) {
        // An underline is known by its shape: no other fill of the page is so long for its height.
        const float shape = (drawn.box.right - drawn.box.left) / (drawn.box.bottom - drawn.box.top);
        if (drawn.kind == DrawnBox::Kind::Fill && std::abs(shape - kUnderlineWidth / kUnderlineHeight) < 1)
          underlines.push_back(drawn.box);
        if (drawn.kind == DrawnBox::Kind::Text && drawn.name == kRecordWord) slips.push_back(drawn.box);
        if (drawn.kind != DrawnBox::Kind::Picture) return;
        const std::string name = drawn.name.ToUtf8();
        if (name.find("new_record") != std::string::npos && std::string(language) == "en") slips.push_back(drawn.box);
        if (name.find("num_8x10_navy") != std::string::npos) digits.push_back(drawn.box);
        if (name.find("season") != std::string::npos) icons.push_back(drawn.box);
      };
      // The slips blink: a frame in which they show.
      for (int frame = 0; frame < 40 && slips.empty(); ++frame) {
        digits.clear();
        icons.clear();
        underlines.clear();
        player.Frames(1);
      }
      ASSERT_EQ(slips.size(), 4u);
      ASSERT_EQ(underlines.size(), 4u);
      const auto meet = [](const RectangleF& a, const RectangleF& b) {
        constexpr float kTouch = 0.01f;
        return a.left < b.right - kTouch && b.left < a.right - kTouch && a.top < b.bottom - kTouch &&
               b.top < a.bottom - kTouch;
      };
      for (size_t row = 0; row < slips.size(); ++row) {
        const RectangleF& slip = slips[row];
        // As tall as the slip, to within the rounding of the font's size.
        if (std::string(language) == "ja") {
          EXPECT_GE(slip.bottom - slip.top, (kSlipHeight - 0.5f) * zoom) << "slip " << row << " set too small";
        }
        for (const RectangleF& other : digits) EXPECT_FALSE(meet(slip, other)) << "slip " << row << " on a figure";
        for (const RectangleF& other : icons) EXPECT_FALSE(meet(slip, other)) << "slip " << row << " on an icon";
        for (const RectangleF& underline : underlines) {
          if (underline.right <= slip.left || slip.right <= underline.left) continue;
          constexpr float kRounding = 0.1f;
          const float pixel = (underline.bottom - underline.top) / kUnderlineHeight;  // The window's pixel.
          EXPECT_TRUE(slip.bottom <= underline.top + kRounding || slip.top + kRounding >= underline.bottom + pixel)
              << "slip " << row << " (" << slip.top << " to " << slip.bottom << ") within a row of an underline ("
              << underline.top << " to " << underline.bottom << ")";
        }
        // Its figure begins under its left end.
        const auto figure = std::ranges::find_if(digits, [&](const RectangleF& digit) {
          return std::abs(digit.left - slip.left) < 1 && digit.top >= slip.bottom - 1;
        });
        ASSERT_NE(figure, digits.end()) << "slip " << row;
        // The slip's last row is clear; the rows between its face and the figure's top.
        const float clearRows = (figure->top - slip.bottom) / zoom + 1;
        constexpr size_t kTopRows = 2;
        constexpr float kRounding = 0.1f;
        EXPECT_GE(clearRows + kRounding, row < kTopRows ? kClearRows : 1) << "slip " << row;
      }
      for (const DrawnOverlap& overlap : player.Overlaps()) {
        const bool isSlip = overlap.ToString().find("new_record") != std::string::npos ||
                            overlap.first.name == kRecordWord || overlap.second.name == kRecordWord;
        EXPECT_FALSE(isSlip) << overlap.ToString();
      }
    }
  }
}

// The underlines of the day's points stand clear of the panel's frame: the bottom rows' a pixel above it, and every one
// inside its sides, landscape and portrait.
TEST_F(StandingScreensTest, ThePointsUnderlinesStandClearOfThePanelsFrame) {
  // In the view's pixels: the panel's frame, the room to be left inside it, and an underline's size.
  constexpr float kRim = 1, kGap = 1;
  constexpr float kUnderlineWidth = 46, kUnderlineHeight = 2;
  constexpr int kRows = 4;
  const Ref<SubFormBalanceReportSub> report = New<SubFormBalanceReportSub>();
  FormManager::GetInstance().Push(report);
  player_.Frames(SubFormBalanceReportSub::TOTAL_SPAN + kOpening);
  player_.Tap(u"Next");
  player_.Frames(kOpening);
  for (const PixelSize size : {PixelSize{1280, 800}, PixelSize{720, 1280}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    player_.Resize(size);
    player_.Frames(5);
    std::optional<RectangleF> panel;
    std::vector<RectangleF> underlines;
    const auto observer = drawnBoxObserver;
    const ScopeGuard restore([&] { drawnBoxObserver = observer; });
    drawnBoxObserver = [&](const DrawnBox& drawn) {
      // An underline is known by its shape: no other fill of the page is so long for its height.
      const RectangleF& box = drawn.box;
      const float shape = (box.right - box.left) / (box.bottom - box.top);
      if (drawn.kind == DrawnBox::Kind::Fill && std::abs(shape - kUnderlineWidth / kUnderlineHeight) < 1) {
        underlines.push_back(box);
      }
      if (drawn.name.ToUtf8().find("nine_slice_27") == std::string::npos) return;
      if (const std::optional<RectangleF> shown = ShownBox(drawn)) {
        panel = panel ? RectangleF{std::min(panel->left, shown->left), std::min(panel->top, shown->top),
                                   std::max(panel->right, shown->right), std::max(panel->bottom, shown->bottom)}
                      : *shown;
      }
    };
    player_.Frames(1);
    drawnBoxObserver = observer;
    ASSERT_TRUE(panel);
    ASSERT_EQ(underlines.size(), static_cast<size_t>(kRows));
    const float touch = 0.01f;
    for (const RectangleF& line : underlines) {
      const float zoom = (line.bottom - line.top) / kUnderlineHeight;  // The view's pixels to the window's.
      EXPECT_LE(line.bottom, panel->bottom - (kRim + kGap) * zoom + touch)
          << "an underline down to " << line.bottom << " by the frame at " << panel->bottom;
      EXPECT_GE(line.left, panel->left + kRim * zoom - touch);
      EXPECT_LE(line.right, panel->right - kRim * zoom + touch);
    }
  }
}

// The best score before the ending, which the tally beats or not.
struct StoredBest {
  int score;
  const char16_t* park;
};

void PrintTo(const StoredBest& best, std::ostream* out) { *out << best.score; }

class EndingTest : public testing::TestWithParam<StoredBest> {
 protected:
  EndingTest() { player_.emplace(options_); }

  void Restart() {
    player_.reset();
    player_.emplace(options_);
  }

  TempPlayerFolder folder_;
  const Player::Options options_{.launch = {.dataDir = folder_.Path(), .language = "en"}};
  std::optional<Player> player_;
};

// The twelfth winter closes with the tally; after a restart the records hold the better of it and the best before.
// Under the dollar setting a score is still shown whole.
TEST_P(EndingTest, TheTwelfthWinterTalliesAndTheRecordsKeepTheBetterScore) {
  player_->NewPark();
  player_->Settle();
  AppData& park = AppData::GetInstance();
  park.SetHighScore(GetParam().score);
  S::Text(SYSSAVES_HIGHSCORE_NAME) = String(GetParam().park);
  S::Int(SYSSAVEI_CURRENCY) = 1;
  S::Int(SAVEI_YEAR) = Require(Data::AnnualEvent.FindFirst([](const AnnualEventData& row) {
                         return row.category == AnnualEventCategory::Ending;
                       })).year;
  S::Int(SAVEI_SEASON) = AppData::SEASON_WINTER;
  NameThePark();

  std::optional<int> total;
  player_->SetAnswerer([&](int) {
    if (player_->TopFormName().find("HighScore") == std::string::npos || total) return false;
    total = FinishTheTally(*player_);
    return true;
  });
  player_->Until(17);
  player_->Settle();
  player_->SetAnswerer(nullptr);
  ASSERT_TRUE(total) << "the ending has no tally";
  EXPECT_TRUE(park.IsEndingFlagEnabled());
  player_->Save();

  Restart();
  player_->ContinuePark();
  const bool beaten = *total > GetParam().score;
  const int best = beaten ? *total : GetParam().score;
  EXPECT_EQ(AppData::GetInstance().GetHighScore(), best);
  OpenTheRecords(*player_);
  EXPECT_TRUE(player_->Sees(String(beaten ? u"Bramble Fair" : GetParam().park)));
  EXPECT_TRUE(player_->SeesFigure(Comma(best)));
}

INSTANTIATE_TEST_SUITE_P(Records, EndingTest,
                         testing::Values(StoredBest{0, u""}, StoredBest{9'999'999, u"Old Hollow"}));

}  // namespace
}  // namespace merrow
