/*
 * Moves a fixture's park through hours and days and checks what the clock sets off: events, tint,
 * visitors, the ledger, invitations, promotions, festivals and notices. Time moves in two ways:
 * the stepper and JumpTo take the park to an hour, while S::SetTime writes the clock directly and
 * the test then calls one system's Update itself. The tests share the park, its save fields and
 * the Data tables, so expected values are often taken from the state just before the step under
 * test. Several tests go through Reload in the middle, to check that what was in progress carries
 * on afterwards.
 */
#include <algorithm>

#include "park/components/SpriteComponent.h"
#include "park/state/AnsweringParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/AreaSystem.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/DiffuseColorSystem.h"
#include "park/systems/EventSystem.h"
#include "park/systems/ParkStepper.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/systems/SeasonEventSystem.h"
#include "park/systems/VipSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DialogData.h"
#include "park/tables/EventData.h"
#include "park/tables/ReturnReasonData.h"
#include "park/tables/SeasonEventData.h"
#include "park/tables/VipData.h"
#include "park/tables/WishData.h"
#include "framework/graphics/Graphics.h"
#include "framework/text/TextLayout.h"
#include "park/world/EventManager.h"
#include "park/world/Events.h"
#include "support/ParkFixture.h"
#include "support/InstalledParkHost.h"
#include "support/LanguageFixture.h"

namespace merrow {
namespace {

using ParkDayTest = ParkFixture;

TEST_F(ParkDayTest, MidnightAnnouncesTheSeasonThenTheHourThenTheMinutes) {
  String heard = u"";
  const auto note = [&](const String& what) { heard += what; };
  // The handlers hold references to the string and to the lambda above. The tokens are declared
  // after both, so they are destroyed before what their handlers write to.
  const Subscription tokens[] = {
      EventManager::Add<Every15MinutesEvent>([&](const auto&) { note(u"q"); }),
      EventManager::Add<Every30MinutesEvent>([&](const auto&) { note(u"h"); }),
      EventManager::Add<HourChangedEvent>([&](const auto& ev) { note(Concat(ev.Hour)); }),
      EventManager::Add<SeasonChangedEvent>([&](const auto&) { note(u"S"); }),
  };
  // Winter is the last season, so the coming midnight also turns the year. The twelve customers
  // should then move to last year's figure and leave this year's at zero.
  S::Int(SAVEI_SEASON) = AppData::SEASON_WINTER;
  S::Int(SAVEI_YEARLY_CUSTOMERS_NUM) = 12;
  S::SetTime(AppData::kSecondsPerDay - 20);
  // Looks 20 seconds ahead, exactly to midnight. It must leave the clock where it is, or the step
  // below would no longer cross midnight and announce the season.
  EXPECT_EQ(ParkStepper::CalcTime(20).year, 1);

  ParkStepper::ProgressTime(20, 0);
  ParkStepper::ProgressTime(2 * AppData::kSecondsPerHour, 0);
  // Midnight gives S, 0, h and q in that order. The two-hour step then gives 1 and 2: each hour
  // passed is announced, but no half or quarter, though the step spans several.
  EXPECT_EQ(heard, u"S0hq12");
  EXPECT_EQ(park.GetYear(), 1);
  EXPECT_EQ(park.GetLastYearlyCustomersNum(), 12);
  EXPECT_EQ(park.GetYearlyCustomersNum(), 0);
}

// The map's tint steps from colour to colour at the borders of the hours, and each step redraws the map once.
TEST_F(ParkDayTest, TheTintOfTheHourChangesInStepsAndRedrawsTheMapOnceAtEach) {
  struct Host : AnsweringParkHost {
    void RefreshMap() override { ++refreshes; }
    int refreshes = 0;
  } host;
  // Declared after the host and so destroyed before it: the host outlives its installation.
  const InstalledParkHost installed(host);
  const int morning = Graphics::GetColorOfRGB(255, 240, 230), white = Graphics::GetColorOfRGB(255, 255, 255),
            evening = Graphics::GetColorOfRGB(245, 220, 180), night = Graphics::GetColorOfRGB(95, 125, 150);
  // The rows run in order, and each count depends on the row before. Hour 16 changes white to
  // evening and counts one redraw; hour 17 keeps evening and counts none.
  const struct {
    int hour;
    int color;
    int refreshes;  // Since the hour before it in the table.
  } kHours[] = {{5, night, 1}, {6, morning, 1}, {7, white, 1}, {15, white, 0}, {16, evening, 1}, {17, evening, 0},
                {18, night, 1}, {22, night, 0}, {2, night, 0}};
  auto& tint = System<DiffuseColorSystem>();
  // Noon sets a known white tint first, so that the table's first row, night at five, is a real
  // change and counts one redraw.
  S::SetTime(12 * AppData::kSecondsPerHour);
  tint.Update(0);
  for (const auto& [hour, color, refreshes] : kHours) {
    host.refreshes = 0;
    S::SetTime(hour * AppData::kSecondsPerHour);
    tint.Update(0);
    // A second update within the same hour must find the tint already set and add no redraw.
    tint.Update(0);
    EXPECT_EQ(DiffuseColorSystem::Color(), color) << hour;
    EXPECT_EQ(host.refreshes, refreshes) << hour;
  }
}

TEST_F(ParkDayTest, ADayBringsVisitorsAndItsLedgerAddsUp) {
  BuildTeacups();
  BuildStall();
  // Takes the day's profit so far out of the money, so that what is already booked does not upset
  // the later comparison. With 900 in hand and a profit of -100 this gives 1000; if the park later
  // holds 1300, the ledger must show 300.
  const int64_t moneyBefore = park.GetMoney() - BalanceRecordManager::CalcProfit(RecordPeriod::Daily);
  // Stops after closing but before the day's counters start again, so the daily figures can still
  // be read.
  ParkStepper::RunUntil(17, 50);
  const int visitors = park.GetDailyCustomersNum();
  EXPECT_GT(visitors, 0);
  EXPECT_GT(BalanceRecordManager::GetIncome(RecordPeriod::Daily, RecordType::Attraction), 0);
  EXPECT_GT(BalanceRecordManager::GetExpense(RecordPeriod::Daily, RecordType::Upkeep), 0);
  EXPECT_EQ(park.GetMoney() - moneyBefore, BalanceRecordManager::CalcProfit(RecordPeriod::Daily));
  EXPECT_EQ(Data::Chip[Rows::Chip::kTeacups].Popularity(), 0);

  ParkStepper::RunUntil(7, 56);
  EXPECT_EQ(park.GetSeason(), AppData::SEASON_SUMMER);
  EXPECT_EQ(GetWorld().CountEntities(EntityType::Customer), 0);
  // The history runs from the oldest day to the newest, so index 0 is the park's first day. At
  // least, not exactly, because guests may still be counted after 17:50.
  EXPECT_GE(BalanceRecordManager::GetDailyVisitors()[0], visitors);
  // The closing sends home those still in, so the night's page of why guests went home counts every guest of the day,
  // no more and no fewer, until the reasons start again at opening time.
  int wentHome = 0;
  for (const ReturnReasonData& reason : Data::ReturnReason) wentHome += reason.DailyTotal;
  EXPECT_EQ(wentHome, BalanceRecordManager::GetDailyVisitors()[0]);
  EXPECT_EQ(park.GetDailyCustomersNum(), 0);
  EXPECT_GT(Data::Chip[Rows::Chip::kTeacups].Popularity(), 0);
}

TEST_F(ParkDayTest, ThePopularityShownStaysWhileTheFacilitiesCloseAndAfterALoad) {
  BuildTeacups();
  BuildStall();
  ParkStepper::RunUntil(12);
  const int open = park.GetPopularity();
  // With a popularity of zero the checks below would pass without showing anything.
  ASSERT_GT(open, 0);
  EXPECT_EQ(park.GetShownPopularity(), open);

  ParkStepper::RunUntil(17, 45);
  // The live figure is zero by now, so a shown figure worked out from it, before or after the
  // load, would fail the checks that follow.
  EXPECT_EQ(park.GetPopularity(), 0);
  EXPECT_EQ(park.GetShownPopularity(), open);
  Reload();
  RunFrames(2);
  EXPECT_EQ(park.GetShownPopularity(), open);
}

TEST_F(ParkDayTest, AParkPastItsClosingHourClosesOnceAndItsSaveStartsTheNextDay) {
  struct : AnsweringParkHost {
    void ShowDayEnd() override { ++dayEnds; }
    int dayEnds = 0;
  } host;
  const InstalledParkHost installed(host);
  park.AddMoney(500, RecordType::Fee);
  JumpTo(20);
  ASSERT_TRUE(System<ParkSystem>().IsDayOver());
  ParkStepper::SkipNight();
  EXPECT_EQ(park.GetHour(), 7);

  // Runs twice, once on the park that played through the night and once on the same park loaded
  // from its save. The host's count is not reset in between, so a second day end during the load
  // would make it 2.
  const auto expectNewDay = [&] {
    ParkStepper::RunFrame();
    EXPECT_EQ(park.GetMinute(), 55);
    EXPECT_EQ(park.GetDailySales(), 0);
    EXPECT_EQ(BalanceRecordManager::GetDailySales()[0], 500);
    EXPECT_EQ(host.dayEnds, 1);
    const Entity& lawn = Require(GetMap().GetMapChip(kStallCell + Direction::Offset::Up));
    EXPECT_EQ(lawn.Require<SpriteComponent>().ResId(), R::Res::CHIP_SUMMER);
  };
  // Saved before the new day's first frame, so the played park and the loaded one both go through
  // that frame inside the check.
  park.SaveGame(false, true);
  expectNewDay();
  park.InitGameData();
  park.LoadGame(0);
  stepper.Start();
  expectNewDay();
}

TEST_F(ParkDayTest, TheHistoryKeepsEightDaysThroughASaveButNotIntoANewPark) {
  // Nine days go into a history of eight, so day 1 drops out and 2 to 9 remain.
  for (int day = 1; day <= 9; ++day) {
    S::Long(SAVEL_DAILY_SALES) = day;
    BalanceRecordManager::RecordTodayDailyTotal();
  }
  EXPECT_EQ(park.PackSave(SAVEB_BALANCE_RECORD).Length(), 548);
  Reload();
  EXPECT_TRUE(BalanceRecordManager::GetDailySales().SequenceEqual({2, 3, 4, 5, 6, 7, 8, 9}));
  park.NewGame(0, u"Dale");
  // The last place held 9 a moment ago, so a zero here shows that the new park cleared it.
  EXPECT_EQ(BalanceRecordManager::GetDailySales()[7], 0);
}

TEST_F(ParkDayTest, OneCheckRunsARepeatableEventOnce) {
  EventData& event = Data::Event[EventData::ID_NO_FACILITY];
  // With the limit on, the limit alone could keep the count at 1. Lifting it leaves that to the
  // event check itself.
  const ScopedValue repeatable(event.onceLimit, false);
  System<EventSystem>().SetExecutableEventIds({List<int>{event.id}});
  ParkStepper::RunFrame(2);
  EXPECT_EQ(event.execNum(), 1);
}

TEST_F(ParkDayTest, AVipIsInvitedOnceAndWaitsForTomorrowWhenItIsLate) {
  const AttractionData& ride = BuildTeacups().GetAttractionData();
  JumpTo(16);
  const int tickets = park.GetVipTicket();
  // The second invitation finds the first still reserved and must not cost another ticket.
  for (int i = 0; i < 2; ++i) System<VipSystem>().Invite(Data::Vip[Rows::Vip::kTycoon], ride);
  EXPECT_EQ(park.GetVipTicket(), tickets - 1);

  Reload();
  // The park is in its first season, spring, and each day is a season, so tomorrow is summer.
  // Neither this look nor the refused pop below may use up the reservation, since the last check
  // still takes it out.
  EXPECT_EQ(System<VipSystem>().TryGetReservation()->Season(), AppData::SEASON_SUMMER);
  EXPECT_EQ(System<VipSystem>().TryPopReservation(), nullptr);
  S::SetTime(9 * AppData::kSecondsPerHour);
  EXPECT_NE(System<VipSystem>().TryPopReservation(), nullptr);
}

TEST_F(ParkDayTest, APromotionLastsFourHoursAndBlocksAnother) {
  park.AddPromotionTicket(1);
  EXPECT_FALSE(AreaSystem::StartPromotionalFever());
  JumpTo(9);
  ASSERT_TRUE(AreaSystem::StartPromotionalFever());
  EXPECT_FALSE(AreaSystem::StartFeverAllAreas(1, false));
  // Counting from 1 makes 3599 updates, after which the promotion must still block another. The
  // single update further down is the 3600th and ends it.
  for (int step = 1; step < 3600; ++step) System<AreaSystem>().Update(0);
  EXPECT_FALSE(AreaSystem::CanStartPromotionalFever());
  System<AreaSystem>().Update(0);
  EXPECT_TRUE(AreaSystem::CanStartPromotionalFever());
}

TEST_F(ParkDayTest, AFestivalIsPaidForOnceSurvivesASaveAndEndsWithTheDay) {
  SeasonEventData& fair = Data::SeasonEvent[Rows::SeasonEvent::kBlossomFair];
  // Worked out before either call, so it allows for one payment; a charge by the refused second
  // call would show as a difference.
  const int64_t moneyAfter = park.GetMoney() - fair.Cost();
  EXPECT_TRUE(System<SeasonEventSystem>().HoldEvent(fair));
  EXPECT_FALSE(System<SeasonEventSystem>().HoldEvent(fair));
  EXPECT_EQ(park.GetMoney(), moneyAfter);

  Reload();
  RunFrames(60);
  EXPECT_TRUE(System<SeasonEventSystem>().IsBeingHeld());
  JumpTo(18);
  ParkStepper::RunFrame();
  // The system and the table row each keep their own answer, and the check fails if either still
  // says that the fair is on.
  EXPECT_FALSE(System<SeasonEventSystem>().IsBeingHeld() || fair.IsBeingHeld());
}

TEST_F(ParkDayTest, NoticesStackNewestOnTopAndLeaveInTurn) {
  PopupSystem::AddPopup(u"first");
  PopupSystem::AddPopup(u"second");
  // Forty updates bring the first two notices fully in before the third is added, so the save
  // holds both notices on show and one that has not started.
  for (int step = 0; step < 40; ++step) System<PopupSystem>().Update(0);
  PopupSystem::AddPopup(u"third");
  Reload();
  const auto& notices = System<PopupSystem>().Popups();
  ASSERT_EQ(notices.Count(), 3);
  // The list runs from oldest to newest, while on screen the newer notice takes the top place at
  // 45 and pushes the older one down by one notice's height.
  EXPECT_EQ(notices[0].Position, Point(-20, 45 + PopupSystem::GetPopupHeight()));
  EXPECT_EQ(notices[1].Position, Point(-20, 45));
  // The two that had slid in were being read, and read whole again at once; the third still types once it is in.
  EXPECT_TRUE(notices[0].TextLayout->IsEnd());
  EXPECT_TRUE(notices[1].TextLayout->IsEnd());
  EXPECT_FALSE(notices[2].TextLayout->IsEnd());

  // Carries on the count from the 40 updates above to 158 in all, which is 118 more. By then the
  // first notice has left and the other two remain.
  for (int step = 40; step < 21 + 121 + 16; ++step) System<PopupSystem>().Update(0);
  EXPECT_EQ(notices.Count(), 2);
}

// A notice's words type out from the moment that it starts to slide in, so that its plate never comes in blank: one
// waiting its turn shows none yet, one on its first frame in shows its first letter and not the rest, and the words are
// whole before it leaves.
TEST_F(ParkDayTest, ANoticesWordsTypeOutFromTheMomentItStartsToSlideIn) {
  using State = PopupSystem::PopupState;
  PopupSystem::AddPopup(u"The carousel is ready");
  PopupSystem::AddPopup(u"The teacups are ready");
  // Both notices are added before these references are taken, and the loop below stops at Exiting,
  // before the first is removed, so the list does not change while they are in use.
  const PopupSystem::Popup& first = System<PopupSystem>().Popups()[0];
  const PopupSystem::Popup& behind = System<PopupSystem>().Popups()[1];
  System<PopupSystem>().Update(0);
  ASSERT_EQ(first.State, State::Entering);
  EXPECT_GT(first.TextLayout->StringWidth(), 0);
  EXPECT_FALSE(first.TextLayout->IsEnd());
  EXPECT_EQ(behind.TextLayout->StringWidth(), 0);
  while (first.State != State::Exiting && !first.TextLayout->IsEnd()) System<PopupSystem>().Update(0);
  // The loop ends on whichever comes first, the last letter or the slide out. This check makes
  // sure that it was the letter.
  EXPECT_NE(first.State, State::Exiting);
  EXPECT_TRUE(first.TextLayout->IsEnd());
}

// A park continued just after the guests' wishes were announced shows each wish's notice once: the saved notices come
// back as they were, and the same guests coming back, or the hour of second visits, announce no wish again.
TEST_F(ParkDayTest, AContinuedParkAnnouncesEachWishOnce) {
  constexpr int kWishes = 3;
  Data::Event[EventData::ID_WISH_REQUEST].AddExeCount(1);
  List<int> wishers;
  for (WishData& wish : Data::Wish) {
    if (wishers.Count() == kWishes) break;
    // One wish for each guest, so that the number of guests and the number of notices can be
    // compared directly.
    if (wishers.Contains(wish.charaId)) continue;
    if (wish.isUnfound()) wish.Find();
    if (!wish.isFound() || !wish.CanRelease()) continue;
    EventManager::Send(SecondVisitEvent{wish.charaId});
    // Sending the event does not guarantee a release, so a guest counts once the wish itself says
    // that it is released.
    if (wish.IsReleased()) wishers.Add(wish.charaId);
  }
  ASSERT_EQ(wishers.Count(), kWishes);
  const String announcement = DialogData::Get(DialogData::PopupNewWish);
  const auto announced = [&] {
    // Every wish is announced in the same words, so the notices are counted by their text and
    // cannot be told apart by guest.
    return std::ranges::count_if(System<PopupSystem>().Popups(), [&](const PopupSystem::Popup& notice) {
      return notice.TextLayout->GetText() == announcement;
    });
  };
  ASSERT_EQ(announced(), kWishes);

  Reload();
  EXPECT_EQ(announced(), kWishes) << "the saved notices";
  for (const int chara : wishers) EventManager::Send(SecondVisitEvent{chara});
  JumpTo(16);
  EXPECT_EQ(announced(), kWishes) << "announced again";
}

// The notices come back in the words that they were saved in. Those that a run in the other language saved cannot be
// put into this run's words, so a park continued in Japanese after an English run shows no English notice.
TEST_F(ParkDayTest, ANoticeSavedInTheOtherLanguageIsLeftOutOfTheContinuedPark) {
  const String english = u"A guest has a wish", japanese = u"ゲストから要望が届きました";
  const struct {
    std::string language;
    String kept;
  } kRuns[] = {{"en", english}, {"ja", japanese}};
  for (const auto& [language, kept] : kRuns) {
    // Both texts go in on each pass, so a run must keep one and drop the other. The second pass
    // also starts with the English notice kept by the first: three go in and the Japanese one
    // alone comes out.
    PopupSystem::AddPopup(english);
    PopupSystem::AddPopup(japanese);
    const velmo::ScopedLanguage run(language);
    Reload();
    List<String> shown;
    for (const PopupSystem::Popup& notice : System<PopupSystem>().Popups()) shown.Add(notice.TextLayout->GetText());
    EXPECT_EQ(shown, List<String>{kept}) << language;
  }
}

}  // namespace
}  // namespace merrow
