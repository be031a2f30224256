/*
 * Checks what the player is told about: rewards, messages, new guests, promotions, first
 * acquisitions, the daily summary and the season banner. The fixture starts a fresh park in a
 * temporary folder; a typical test then pushes a screen onto the form manager, runs a counted
 * number of frames, sends taps or keys through the playtest player, and reads the screen's
 * finished flag and the park's state. Park state, data tables and the draw observer are reached
 * through globals, so a test sets what it needs before it opens the screen. The frame counts
 * matter, since a press can mean something else while a window still opens or types.
 */
#include <gtest/gtest.h>

#include "R/Moji.h"
#include "Rows.h"
#include "framework/app/Canvas.h"
#include "framework/base/ScopeGuard.h"
#include "park/rules/Rewards.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/SaveIndex.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/EmotionData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/GoodsData.h"
#include "park/tables/TalkData.h"
#include "platform/HeadlessWindow.h"
#include "playtest/Player.h"
#include "screens/company/SubFormAggregateSub.h"
#include "screens/company/SubFormBalanceReportSub.h"
#include "screens/company/SubFormDayByDaySub.h"
#include "screens/events/SubFormEventSub.h"
#include "screens/feed/SubFormPromotionPopupSub.h"
#include "screens/feed/SubFormReviewBarSub.h"
#include "screens/guests/SubFormNewCustomerSub.h"
#include "screens/hud/SubFormTalkSub.h"
#include "screens/research/SubFormGetRewardSub.h"
#include "support/TempPlayerFolder.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/UIFormManager.h"
#include "ui/layout/ElementNode.h"
#include "ui/widgets/MyTextLayout.h"

namespace merrow {
namespace {

// Frames that Open lets pass, and that tests wait again when another window comes to the front.
constexpr int kOpening = 20;

// Gives each test its own park and the steps the tests share: open a screen, tap the middle of the
// window, press a key.
class AnnouncementsTest : public testing::Test {
 protected:
  AnnouncementsTest() { player_.NewPark(); }

  // Pushes the screen as the top form and runs the opening frames before returning it, so whatever
  // a screen does by itself in its first twenty frames has already happened when the caller gets
  // it.
  template <class Screen, class... Args>
  Ref<Screen> Open(Args... args) {
    const Ref<Screen> screen = New<Screen>(args...);
    FormManager::GetInstance().Push(screen);
    player_.Frames(kOpening);
    return screen;
  }

  // The three frames afterwards let the screen act on the tap before the test looks at it.
  void TapMiddle() {
    player_.Tap(HeadlessWindow::kDefaultSize.width / 2, HeadlessWindow::kDefaultSize.height / 2);
    player_.Frames(3);
  }

  void Press(const std::string& key) {
    player_.Key(key);
    player_.Frames(3);
  }

  static AppData& Park() { return AppData::GetInstance(); }

  // Must stay above player_: members are built in order of declaration, and the player's launch
  // options read this folder's path. It is also destroyed after the player.
  TempPlayerFolder folder_;
  Player player_{{.launch = {.dataDir = folder_.Path(), .language = "en"}}};
};

TEST_F(AnnouncementsTest, RewardIsGrantedOnceWhetherSkippedOrDismissed) {
  const int64_t money = Park().GetMoney();
  const auto skipped = Open<SubFormGetRewardSub>(-1, RewardType::Money, 0, 1234, TalkCharaType::EventChara, false);
  // Opening alone pays nothing, even after twenty frames.
  EXPECT_EQ(Park().GetMoney(), money);
  // This first tap skips ahead: the money arrives at once, but the window stays open. It needs a
  // second tap, sent at the end of the test, to close.
  TapMiddle();
  EXPECT_EQ(Park().GetMoney(), money + 1234);
  EXPECT_FALSE(skipped->IsFinished());

  // A row that is still unfound is chosen so that the check for isFound below sees a real change,
  // and not a state the goods had from the start.
  GoodsData& goods = Require(Data::Goods.FindFirst([](const GoodsData& row) { return row.isUnfound(); }));
  const int stock = goods.Stock();
  // Opened on top of the first window, which is still waiting, so the key below reaches this one.
  const auto dismissed =
      Open<SubFormGetRewardSub>(Rows::Chara::kVillager, RewardType::Goods, goods.id, 3, TalkCharaType::Chara, false);
  // Unlike the tap, escape closes the window in one press, and the reward must still be granted on
  // that way out.
  Press("escape");
  EXPECT_TRUE(dismissed->IsFinished());
  EXPECT_TRUE(goods.isFound());
  EXPECT_EQ(goods.Stock(), stock + 3);

  // The first window is in front again and gets its frames before the tap that closes it. The
  // money must not rise a second time: it stays at the old sum plus 1234.
  player_.Frames(kOpening);
  TapMiddle();
  EXPECT_TRUE(skipped->IsFinished());
  EXPECT_EQ(Park().GetMoney(), money + 1234);
}

TEST_F(AnnouncementsTest, MessagePaysAsItOpensAndFirstClickOnlyCompletesTheText) {
  int calls = 0;
  const String longWinded = u"A message that takes its time to be typed out in full\t1";
  const auto message =
      Open<SubFormEventSub>(Rows::EventMessage::kGetPoint, longWinded, std::function([&] { ++calls; }));
  // The callback has run during the opening frames, before any press, and the last check shows
  // that closing the window does not run it again.
  EXPECT_EQ(calls, 1);
  TapMiddle();
  EXPECT_FALSE(message->IsFinished());
  TapMiddle();
  EXPECT_TRUE(message->IsFinished());
  EXPECT_EQ(calls, 1);
}

// The ribbon over a message of something gained, as the skip timers' is, reads "GET!" in every frame that it stands,
// as the ribbon over a new facility does: it blinked, and a player who looked in the wrong half second saw it empty.
TEST_F(AnnouncementsTest, TheRibbonOverAGainedThingAlwaysHoldsItsWord) {
  // Opened before the observer is attached, so the opening frames are not counted.
  Open<SubFormEventSub>(String(u"Skip Timers"), String(u"You got 2 skip timers!"), EventMessageType::Skip, String());
  int frames = 0, worded = 0;
  // Called for the nodes drawn while it is attached. The cast drops the nodes of other forms, and
  // each node that carries the word's pack and sheet adds one to the tally.
  ElementNode::drawObserver_ = [&](const ElementNode& node, const LayoutForm& form, int) {
    if (!dynamic_cast<const SubFormEventSub*>(&form)) return;
    worded += node.pack.At(kNoRow) == R::Moji::SEB_GET.pack && node.sheet.At(kNoRow) == R::Moji::SEB_GET.index;
  };
  // Declared after the two counters, so it is destroyed before them: the static observer holds
  // references to these locals and must be cleared while they still exist, also when the test
  // leaves early.
  const ScopeGuard stop([] { ElementNode::drawObserver_ = nullptr; });
  constexpr int kSeconds = 2 * 30;
  for (; frames < kSeconds; ++frames) player_.Frames(1);
  // Sixty frames must give sixty sightings. A blink would give fewer, and a word drawn twice in a
  // frame would give more.
  EXPECT_EQ(worded, frames);
}

// A notice and a talk, each telling whether its page is typed out.
class TypedNotice : public SubFormEventSub {
 public:
  explicit TypedNotice(const String& text) : SubFormEventSub(u"News", text, EventMessageType::Happy, String()) {}
  bool IsWhole() const { return TextOf(kMessage).IsEnd(); }
};

class TypedTalk : public SubFormTalkSub {
 public:
  TypedTalk() : SubFormTalkSub(0) {}
  bool IsWhole() const { return TextOf(kMessageUid).IsEnd(); }
};

// However a hand presses, a press that meets a page still typing shows it whole and does no more: the window stays on
// top, and the next press reads on. The keys and the button come through the window's input as the player's do, so a
// press is seen by the page's typewriter, by the keys that the window reads and by its focus, which turns a select into
// a press of the button under it. A key held past its repeat, as a hand does when the frames come slowly, and one that
// goes down while the window still opens, reach all three: the focus presses its button as the key is let go, in the
// frame after the one in which the key repeated.
TEST_F(AnnouncementsTest, APressOnATypingPageOnlyShowsItWhole) {
  const String page = u"A page long enough to be typed out for a good while before anyone could read it to its end";
  Array<String> pages(1);
  pages[0] = page;
  // Puts the long page into talk row 0, the number that TypedTalk hands to its base, so that the
  // talk has as much to type as the notice.
  ScopedValue<Array<String>> talk(Data::Talk[0].text, pages);
  // The cast is valid only while the current window is the headless one, which takes raw key and
  // mouse events.
  HeadlessWindow& hand = static_cast<HeadlessWindow&>(Window::Current());
  const float middleX = HeadlessWindow::kDefaultSize.width / 2.0f, middleY = HeadlessWindow::kDefaultSize.height / 2.0f;
  // One frame more than the interval, so that the repeat has fired before the key is let go.
  const int justPastTheRepeat = Canvas::GetInstance().GetKeyRepeatInterval() + 1;
  // A window that has not finished opening takes no key, but its page already types.
  constexpr int kWhileOpening = 5;
  // Press and release are separate events with frames between them, so the window sees the key as
  // held. No frame runs after the release; the caller has to run some for it to be noticed.
  const auto holdSpace = [&](int frames) {
    hand.Press(KeyCode::Space);
    player_.Frames(frames);
    hand.Release(KeyCode::Space);
  };
  const auto holdButton = [&](int frames) {
    hand.MoveMouse(middleX, middleY);
    hand.Press(KeyCode::MouseLeft);
    player_.Frames(frames);
    hand.Release(KeyCode::MouseLeft);
  };
  // One way of pressing, and how long the window has been open when the press comes. The same tap
  // is used twice on a window: to complete the page, then to close it.
  struct Case {
    const char* press;
    int framesBeforeIt;
    std::function<void()> tap;
  };
  const Case cases[] = {
      {"Space down and up", kOpening, [&] { hand.Stroke(KeyCode::Space); }},
      {"Space held for a frame", kOpening, [&] { holdSpace(1); }},
      {"Space held for three frames", kOpening, [&] { holdSpace(3); }},
      {"Space let go just after its repeat", kOpening, [&] { holdSpace(justPastTheRepeat); }},
      {"Space held from the opening until just after its repeat", kWhileOpening, [&] { holdSpace(justPastTheRepeat); }},
      {"a click", kOpening, [&] { hand.Click(middleX, middleY); }},
      {"the button held for a frame", kOpening, [&] { holdButton(1); }},
      {"the button held for three frames", kOpening, [&] { holdButton(3); }},
      {"the button let go just after a key's repeat", kOpening, [&] { holdButton(justPastTheRepeat); }},
      {"the button held from the opening until a page ends by itself", kWhileOpening, [&] { holdButton(kOpening * 2); }},
  };
  // Runs one case on a fresh window. An ASSERT that fails in here returns from this lambda only,
  // so the loops go on to their next case.
  const auto check = [&](const auto& window, const Case& c) {
    SCOPED_TRACE(c.press);
    FormManager::GetInstance().Push(window);
    player_.Frames(c.framesBeforeIt);
    // If the page had already ended by itself, the press would rightly close the window and the
    // case would prove nothing.
    ASSERT_FALSE(window->IsWhole()) << "the page was whole before the press";
    c.tap();
    // Ten frames let a late effect of the same press show up, such as a focus that acts only after
    // the key is let go.
    player_.Frames(10);
    EXPECT_TRUE(window->IsWhole());
    EXPECT_FALSE(window->IsFinished()) << "one press also closed the window";
    EXPECT_TRUE(FormManager::GetInstance().GetTopForm() == window);
    c.tap();
    player_.Frames(30);
    EXPECT_TRUE(window->IsFinished()) << "the next press did not close the window";
    // Lets the closed window clear away before the next case pushes its own.
    player_.Frames(kOpening);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("the notice");
    check(New<TypedNotice>(page), c);
  }
  // A talk takes no press at all while it opens.
  for (const Case& c : cases) {
    SCOPED_TRACE("the talk");
    // Leaves out the two cases that press after five frames, so a talk runs through eight of the
    // ten.
    if (c.framesBeforeIt == kOpening) check(New<TypedTalk>(), c);
  }
}

TEST_F(AnnouncementsTest, NobodyToAnnounceLeavesTheMusicAlone) {
  Open<SubFormEventSub>(String(u""), String(u"Hello"), EventMessageType::Sad, String(u""));
  EXPECT_FALSE(player_.Sees(u"<0>"));
  // With no request left in the table, the screen has nobody to show: it must end by itself within
  // the opening frames and leave the main music playing.
  for (CharaData& chara : Data::Chara) chara.RequestNewCustomer = false;
  Park().PlayBgm(Bgm::MainB);
  EXPECT_TRUE(Open<SubFormNewCustomerSub>(-1)->IsFinished());
  EXPECT_EQ(Park().GetPlayingBgm(), Bgm::MainB);

  Data::Chara[Rows::Chara::kVillager].RequestNewCustomer = true;
  const auto show = Open<SubFormNewCustomerSub>(-1);
  // The request is used up as the screen opens, not when it closes, so the same guest is not
  // announced again.
  EXPECT_FALSE(CharaData::IsRequestNewCustomers(false));
  // The event music is checked only after the guest's span has run; closing the screen must then
  // bring back the music that played before.
  player_.Frames(SubFormNewCustomerSub::GUEST_SPAN);
  EXPECT_EQ(Park().GetPlayingBgm(), Bgm::Event);
  TapMiddle();
  EXPECT_TRUE(show->IsFinished());
  EXPECT_EQ(Park().GetPlayingBgm(), Bgm::MainB);
}

// A press that is refused for the hour must cost nothing; only one that starts the promotion takes
// a ticket.
TEST_F(AnnouncementsTest, PromotionTakesATicketOnlyWhenItStarts) {
  S::Int(SAVEI_PROMOTION_TICKET) = 2;
  S::SetTime(9 * AppData::kSecondsPerHour);
  const auto bar = UIFormManager::SearchFrontForm<SubFormReviewBarSub>();
  bar->UpdatePromotion();
  player_.Frames(kOpening);
  // The button's rectangle is in the view's own units and the tap is in the window's. At a ratio
  // of 200, for example, a centre at 50 is tapped at 100.
  const float scale = ParkHost::Current().ViewScaleRatio() / 100;
  const Rect button = bar->GetButtonRect2();
  player_.Tap((button.X + button.Width / 2) * scale, (button.Y + button.Height / 2) * scale);
  player_.WaitForForm("PromotionPopup");
  player_.Frames(kOpening);

  const auto popup = Cast<SubFormPromotionPopupSub>(FormManager::GetInstance().GetTopForm());
  // At 16 o'clock the press is refused and both tickets remain. At 15 it is accepted and one is
  // left. The refused hour comes first, since the popup must still be open for the second try.
  for (const auto& [hour, ticketsLeft] : {std::pair(16, 2), std::pair(15, 1)}) {
    S::SetTime(hour * AppData::kSecondsPerHour);
    player_.Tap(u"Advertise");
    player_.Frames(kOpening);
    EXPECT_EQ(Park().GetPromotionTicketsStock(), ticketsLeft);
  }
  // After a start nobody taps: the popup has to close by itself within this span.
  player_.Frames(SubFormPromotionPopupSub::AUTO_CLOSE_SPAN);
  EXPECT_TRUE(popup->IsFinished() && popup->IsExecuted());
  EXPECT_EQ(S::Int(SAVEI_IS_FEVER_BY_PROMOTION), AppData::YES) << "The rush of visitors is on.";
}

TEST_F(AnnouncementsTest, EachFirstAcquisitionTeachesOneLesson) {
  // Needs a facility that can teach both lessons, a course whose height can change. The chip may
  // be null, so it is tested first.
  const FacilityData& coaster = Require(Data::Facility.FindFirst([](const FacilityData& row) {
    const ChipData* chip = row.GetChipData();
    return chip && chip->IsCourse() && chip->CanHeightChange();
  }));
  EXPECT_EQ(TeachFirstAcquisition(coaster), BuildHint::ExtendCourse);
  EXPECT_EQ(TeachFirstAcquisition(coaster), BuildHint::RaiseCourse);
  // The raising lesson has just been returned, yet its flag is still clear. It is set by the time
  // the third call, which has nothing more to teach, returns.
  EXPECT_FALSE(Park().CheckSaveFlag(GameFlag::FirstHeightCourseFound));
  EXPECT_EQ(TeachFirstAcquisition(coaster), BuildHint::None);
  EXPECT_TRUE(Park().CheckSaveFlag(GameFlag::FirstHeightCourseFound));
}

TEST_F(AnnouncementsTest, SummaryLeadsToAReportOfTodayEvenWithoutSales) {
  // Records two days, the second without sales. Both must count, so the latest index, counted from
  // zero, is 1.
  for (const auto& [sales, guests] : {std::pair(5000, 777), std::pair(0, 321)}) {
    S::Long(SAVEL_DAILY_SALES) = sales;
    S::Int(SAVEI_DAILY_CUSTOMERS_NUM) = guests;
    BalanceRecordManager::RecordTodayDailyTotal();
  }
  EXPECT_EQ(BalanceRecordManager::GetLatestDayIndex(), 1);
  // An unlikely number, put in so that its appearance on screen shows that the tallies have
  // finished.
  Data::Emotion[0].DailyTotal = 4321;

  const auto summary = Open<SubFormAggregateSub>();
  player_.WaitUntil("the tallies", [&] { return player_.Sees(u"4321"); });
  player_.Frames(kOpening);
  Press("enter");
  EXPECT_TRUE(player_.Sees(u"Guests who went home, and why"));
  Press("enter");
  player_.WaitForForm("BalanceReport");

  Press("enter");
  player_.Frames(SubFormBalanceReportSub::TOTAL_SPAN);
  EXPECT_TRUE(player_.Sees(u"Sales"));
  Press("enter");
  EXPECT_FALSE(player_.Sees(u"Sales"));
  TapMiddle();
  player_.WaitUntil(
      "the summary to close", [&] { return summary->IsFinished(); }, 2 * kOpening);
}

TEST_F(AnnouncementsTest, SeasonBannerEndsByItselfOrAtATap) {
  // Season 0 must end on exactly its 50th update and season 3 on its 49th. The loop runs one
  // update fewer, 49 or 48, so the banner must still be open just before the last one.
  for (const auto& [season, updates] : {std::pair(0, 50), std::pair(3, 49)}) {
    const auto banner = New<SubFormDayByDaySub>(season);
    // No form manager drives this banner, so the test calls Init and Update itself and no stray
    // frame upsets the count.
    banner->Init();
    for (int i = 1; i < updates; ++i) banner->Update();
    EXPECT_FALSE(banner->IsFinished());
    banner->Update();
    EXPECT_TRUE(banner->IsFinished());
  }

  const auto tapped = UIFormManager::AddFrontForm(New<SubFormDayByDaySub>(1));
  // Ten frames are far short of the banner's own end, so it is the tap that finishes it.
  player_.Frames(10);
  TapMiddle();
  EXPECT_TRUE(tapped->IsFinished());
}

TEST(BalanceReportTest, AxisTopRoundsUpToItsLeadingDigit) {
  // 12345 goes up to the next step of its leading digit, 20000, while 10000 is already on a step
  // and stays. Zero gives 10, so the axis never has no height. The last top, three billion, does
  // not fit in 32 bits, so the result has to be 64-bit.
  const std::pair<int64_t, int64_t> cases[] = {
      {0, 10}, {99, 100}, {10000, 10000}, {12345, 20000}, {INT32_MAX, 3'000'000'000}};
  for (const auto& [value, top] : cases) EXPECT_EQ(SubFormBalanceReportSub::DecideTopValue(value, 10), top);
}

}  // namespace
}  // namespace merrow
