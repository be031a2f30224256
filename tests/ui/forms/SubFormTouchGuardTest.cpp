#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/app/Canvas.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/app/TouchComponent.h"
#include "framework/base/JSystem.h"
#include "framework/services/WindowPanels.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/tables/CharaData.h"
#include "park/tables/Data.h"
#include "park/tables/EventMessageData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/WishData.h"
#include "park/state/ScriptCodes.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "screens/feed/SubFormReviewBarSub.h"
#include "ui/forms/UIFormManager.h"
#include "ui/layout/ElementNode.h"
#include "R/Uisozai.h"
#include "Rows.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindow.h"
#include "platform/KeyCode.h"
#include "support/ScreenFixture.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GamePad.h"
#include "ui/surfaces/GameView.h"

namespace merrow {
namespace {

// A frame lasts a third of 100 ms; rounded up, so that stepping by it never passes a moment aimed at.
constexpr int64_t kFrameMillis = 34;

// Steps frames up to the moment, and lets the last one come exactly then, on the clock that paces the frames.
void PaintAt(Player& player, int64_t millis) {
  while (JSystem::UptimeMillis() + kFrameMillis <= millis) player.Frames(1);
  ASSERT_LE(JSystem::UptimeMillis(), millis);
  dynamic_cast<SteppedClock&>(Clock::Current()).AdvanceMillis(millis - JSystem::UptimeMillis());
  player.Frames(1);
}

bool TakesTouch(const std::array<int, 2>& at) {
  return Canvas::GetInstance().GetSurfaceManager()->CheckTouchComponent(at[0], at[1]);
}

// A hand that does not wait for the screen.
HeadlessWindow& Hand() { return static_cast<HeadlessWindow&>(Window::Current()); }

struct GuardCase {
  int64_t paintAfterMillis;
  bool takesTouch;
};

class SubFormTouchGuardTest : public ScreenFixtureOf<testing::TestWithParam<GuardCase>> {
 protected:
  // Asks a question over the park and steps until it has been the top form for a frame.
  Ref<SubForm> AskOverThePark(const String& question = u"Go on?") {
    ParkHost::Current().AskYesNo(question, [this](bool yes) { answer_ = yes; });
    for (int frame = 0; frame < 10 && FormManager::GetInstance().GetTopForm() == AppData::GetInstance().frmGame_;
         ++frame) {
      player_.Frames(1);
    }
    player_.Frames(1);
    return As<SubForm>(FormManager::GetInstance().GetTopForm());
  }

  const Player::DrawnText& Drawn(const String& text) const {
    const auto& texts = player_.Texts();
    const auto drawn = std::ranges::find_if(texts, [&](const Player::DrawnText& seen) { return seen.text == text; });
    if (drawn == texts.end()) throw std::runtime_error("no " + text.ToUtf8() + " on the screen");
    return *drawn;
  }
  std::optional<bool> answer_;
};

// The question takes no touch until half a second has passed since it came up over the park: a click while it comes
// up goes nowhere, the paint at 499 ms still drops its regions, and from the one at 500 ms on they take a click.
TEST_P(SubFormTouchGuardTest, AQuestionOverTheParkTakesATapOnlyAfterHalfASecond) {
  const Ref<SubForm> question = AskOverThePark();
  ASSERT_TRUE(question);
  ASSERT_EQ(question->type_, SubForm::TYPE_TALK);
  const int64_t opened = question->touchInvalidTime_;
  ASSERT_NE(opened, 0) << "the form manager stamps a talk-type screen that comes up over the park";

  player_.WaitUntil("the answer", [&] { return player_.Sees(u"Yes"); });
  const Player::DrawnText yes = Drawn(u"Yes");
  ASSERT_LT(JSystem::UptimeMillis() + 2 * kFrameMillis, opened + 500);
  Hand().Click(yes.x, yes.y);
  player_.Frames(2);
  EXPECT_FALSE(answer_.has_value()) << "a click in the first frames of the question";

  PaintAt(player_, opened + GetParam().paintAfterMillis);
  EXPECT_EQ(Canvas::GetInstance().GetSurfaceManager()->CheckTouchComponent(ToInt(yes.x), ToInt(yes.y)),
            GetParam().takesTouch);
  if (!GetParam().takesTouch) return;
  Hand().Click(yes.x, yes.y);
  player_.Frames(10);
  EXPECT_EQ(answer_, std::optional(true));
  EXPECT_FALSE(FormManager::GetInstance().Forms().Contains(question.Get()));
}

INSTANTIATE_TEST_SUITE_P(Moments, SubFormTouchGuardTest, testing::Values(GuardCase{499, false}, GuardCase{500, true}));

class TouchGuardStampTest : public ScreenFixture {
 protected:
  // Holds the left button down over the middle of the park's view.
  void PressOverTheMiddle() {
    GameView& view = GameView::GetInstance();
    const auto [x, y] = view.LocalTouchToScreen(view.GetGameWidth() / 2, view.GetGameHeight() / 2);
    Hand().MoveMouse(static_cast<float>(x), static_cast<float>(y));
    Hand().Press(KeyCode::MouseLeft);
  }

  // Lets the button go and steps the frames up to the last one before the hand has rested, checking on each that the
  // held screen has not come yet; returns when it was let go.
  int64_t ReleaseUntilJustBeforeRest(const Ref<FormBase>& held) {
    Hand().Release(KeyCode::MouseLeft);
    player_.Frames(1);
    const int64_t released = JSystem::UptimeMillis();
    while (JSystem::UptimeMillis() + 2 * kFrameMillis < released + FormManager::kHandSettleMillis) {
      player_.Frames(1);
      EXPECT_FALSE(IsOpen(held)) << "it came before the hand had rested";
    }
    return released;
  }

  // A notice on the park, and another that the park opens over it while the button is held down, which waits.
  std::pair<Ref<FormBase>, Ref<FormBase>> HoldANoticeOverAnother() {
    const Ref<FormBase> under = ParkHost::Current().ShowNotice(u"Under");
    player_.WaitUntil("the first notice", [&] { return FormManager::GetInstance().GetTopForm() == under; });
    // Past its first glance, in which a press would go to the park under it: it takes presses.
    player_.WaitUntil("the first notice's first glance to pass",
                      [&] { return As<SubForm>(under) && As<SubForm>(under)->TookTouchesAtLastPaint(); });
    PressOverTheMiddle();
    player_.Frames(1);
    const Ref<FormBase> held = ParkHost::Current().ShowNotice(u"Held");
    player_.Frames(1);
    EXPECT_FALSE(IsOpen(held));
    return {under, held};
  }

  static bool IsOpen(const Ref<FormBase>& form) { return FormManager::GetInstance().Forms().Contains(form.Get()); }

  std::optional<bool> answer_;
};

// Over another screen nothing is stamped: only the first screen that covers the park waits.
TEST_F(TouchGuardStampTest, AScreenOverAnotherScreenIsNotStamped) {
  ParkHost::Current().AskYesNo(u"Go on?", [](bool) {});
  player_.Frames(3);
  const Ref<SubForm> first = As<SubForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(first);
  EXPECT_NE(first->touchInvalidTime_, 0);
  ParkHost::Current().AskYesNo(u"Really?", [](bool) {});
  player_.Frames(3);
  const Ref<SubForm> second = As<SubForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(second);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->touchInvalidTime_, 0);
}

// A script taps as a person does, once the question takes touches, so its tap is not lost in the first half second.
TEST_F(TouchGuardStampTest, AScriptedTapWaitsUntilAQuestionThatHasJustComeUpTakesIt) {
  ParkHost::Current().AskYesNo(u"Go on?", [this](bool yes) { answer_ = yes; });
  player_.Tap(u"Yes");
  player_.Frames(10);
  EXPECT_EQ(answer_, std::optional(true));
}

// What the park opens by itself while a press is down waits for the hand, and the park stands still meanwhile, as it
// does under the screens. Once the hand has rested they come in the order and the places that the park gave them: each
// just above the park, so the first stands on top.
TEST_F(TouchGuardStampTest, WhatTheParkOpensDuringAPressComesOnceTheHandHasRested) {
  FormManager& forms = FormManager::GetInstance();
  const Ref<FormBase> park = forms.GetTopForm();
  PressOverTheMiddle();
  player_.Frames(1);
  const Ref<FormBase> first = ParkHost::Current().ShowNotice(u"First");
  const Ref<FormBase> second = ParkHost::Current().ShowNotice(u"Second");
  const int time = AppData::GetInstance().GetTime();
  player_.Frames(10);
  EXPECT_FALSE(IsOpen(first) || IsOpen(second)) << "a screen came under the pressed button";
  EXPECT_EQ(AppData::GetInstance().GetTime(), time) << "the park went on while its screens waited";

  ReleaseUntilJustBeforeRest(first);
  player_.Frames(4);
  ASSERT_TRUE(IsOpen(first) && IsOpen(second));
  EXPECT_EQ(forms.GetTopForm(), first);
  EXPECT_LT(forms.GetFormIndex(park), forms.GetFormIndex(second));
  EXPECT_LT(forms.GetFormIndex(second), forms.GetFormIndex(first));
}

// The window is closed just as the park has begun to open a notice by itself: the quit question is asked over the last
// frame painted, which must not show the notice half come up behind it. The notice steps aside for a frame painted
// without it, waits while the question stands, and comes back as it was once the question is answered no.
TEST_F(TouchGuardStampTest, AScreenComingUpByItselfStandsAsideForTheQuitQuestion) {
  FormManager& forms = FormManager::GetInstance();
  const Ref<FormBase> notice = ParkHost::Current().ShowNotice(u"Coming up");
  player_.Frames(1);
  ASSERT_EQ(forms.GetTopForm(), notice) << "the notice came at once";
  // The question is answered no as soon as it stands; what stood behind it then is the frame painted last.
  std::optional<bool> noticeBehindTheQuestion;
  player_.SetFrameHook([&] {
    if (!WindowPanels::GetInstance().Top()) return;
    noticeBehindTheQuestion = IsOpen(notice);
    WindowPanels::GetInstance().CloseAll();
  });
  const ScopeGuard unhook([&] { player_.SetFrameHook(nullptr); });
  ASSERT_TRUE(forms.AskBeforeClosing());
  for (int frame = 0; frame < 5 && !noticeBehindTheQuestion; ++frame) player_.Frames(1);
  ASSERT_TRUE(noticeBehindTheQuestion) << "the question was never asked";
  EXPECT_FALSE(*noticeBehindTheQuestion) << "the question was asked over the notice coming up";
  EXPECT_FALSE(forms.CheckShowTerminationDialog());
  player_.WaitUntil("the notice to come back", [&] { return forms.GetTopForm() == notice; });
}

// Those that the park opens on top of every form wait for the hand as well: a ride's new vehicle, which comes as the
// research result closes, and the day's end at closing time. They come on top once the hand has rested.
TEST_F(TouchGuardStampTest, WhatTheParkOpensOnTopDuringAPressComesOnceTheHandHasRested) {
  FormManager& forms = FormManager::GetInstance();
  const VehicleData& vehicle =
      *Data::Vehicle.FindFirst([](const VehicleData& row) { return row.type == VehicleType::Attraction; });
  struct OnTop {
    const char* name;
    std::function<void()> open;
    String form;
  };
  // The day's end comes last, as it ends the day.
  const OnTop screens[] = {
      {"a ride's new vehicle", [&] { ParkHost::Current().AnnounceVehicle(vehicle.id); }, u"SubFormGetSub"},
      {"the day's end", [] { ParkHost::Current().ShowDayEnd(); }, u"SubFormTransitionSub"},
  };
  for (const auto& [name, open, form] : screens) {
    SCOPED_TRACE(name);
    const Ref<FormBase> below = forms.GetTopForm();
    PressOverTheMiddle();
    player_.Frames(1);
    open();
    player_.Frames(10);
    EXPECT_EQ(forms.GetTopForm(), below) << "it came under the pressed button";
    Hand().Release(KeyCode::MouseLeft);
    player_.WaitUntil("it to come", [&] { return forms.GetTopForm() != below; });
    const Ref<FormBase> came =
        forms.Forms().Find([&](const Ref<FormBase>& each) { return each->GetTypeName().Contains(form); });
    ASSERT_TRUE(came) << "on top is " << forms.GetTopForm()->GetTypeName().ToUtf8();
    EXPECT_GT(forms.GetFormIndex(came), forms.GetFormIndex(below));
    if (came->GetTypeName().Contains(u"Transition")) return;
    forms.Pop(came);
    player_.WaitUntil("the park", [&] { return forms.GetTopForm() == below; });
  }
}

// When the screen that a held one was to stand over closes during the wait, the held one stands above the nearest form
// under it that is still open, and so under a screen that opened straight away meanwhile, as opening at once would
// have placed it.
TEST_F(TouchGuardStampTest, AHeldScreenWhoseFormClosedStandsWhereItWouldHaveOpenedAtOnce) {
  FormManager& forms = FormManager::GetInstance();
  const Ref<FormBase> park = forms.GetTopForm();
  const auto [under, held] = HoldANoticeOverAnother();
  forms.RemoveForm(*under);
  ParkHost::Current().AskYesNo(u"Opened meanwhile?", [](bool) {});
  player_.Frames(1);
  const Ref<FormBase> meanwhile = forms.GetTopForm();
  ASSERT_NE(meanwhile, park);
  Hand().Release(KeyCode::MouseLeft);
  player_.WaitUntil("the held notice", [&] { return IsOpen(held); });
  EXPECT_EQ(forms.GetTopForm(), meanwhile) << "the held notice came over the screen that opened meanwhile";
  EXPECT_LT(forms.GetFormIndex(park), forms.GetFormIndex(held));
  EXPECT_LT(forms.GetFormIndex(held), forms.GetFormIndex(meanwhile));
}

// The screen that a held one was to stand over may be closing, not yet gone, in the very step in which the hand comes
// to rest, when the park closes it and opens another at once. The held one passes over it, as over a closed one.
TEST_F(TouchGuardStampTest, AHeldScreenPassesOverTheFormThatIsClosingAsTheHandComesToRest) {
  FormManager& forms = FormManager::GetInstance();
  const Ref<FormBase> park = forms.GetTopForm();
  const auto [under, held] = HoldANoticeOverAnother();
  ParkHost::Current().AskYesNo(u"Opened meanwhile?", [](bool) {});
  player_.Frames(1);
  const Ref<FormBase> meanwhile = forms.GetTopForm();
  ASSERT_NE(meanwhile, under);
  const int64_t released = ReleaseUntilJustBeforeRest(held);

  // Between two frames: the hand rests, and the park closes the first notice and opens the next one.
  dynamic_cast<SteppedClock&>(Clock::Current()).AdvanceMillis(released + FormManager::kHandSettleMillis -
                                                              JSystem::UptimeMillis());
  under->Pop();
  ParkHost::Current().ShowNotice(u"Next");
  ASSERT_TRUE(IsOpen(held) && IsOpen(under));
  EXPECT_LT(forms.GetFormIndex(park), forms.GetFormIndex(held));
  EXPECT_LT(forms.GetFormIndex(held), forms.GetFormIndex(meanwhile))
      << "the held notice came over the screen that opened meanwhile";
  player_.Frames(2);
  EXPECT_FALSE(IsOpen(under));
  EXPECT_LT(forms.GetFormIndex(held), forms.GetFormIndex(meanwhile));
}

// What the park opens by itself, a wish come true or a message of points got, takes no press in its first moment, on
// itself or where the screen below had its soft key, over the park or over a screen that the player opened: a person
// cannot answer a window in the instant it appears. A click in that moment goes to what lay under it instead (below).
struct UnaskedCase {
  const char* window;
  bool overThePark;
  int64_t paintAfterMillis;
  bool takesPress;
};

void PrintTo(const UnaskedCase& c, std::ostream* out) {
  *out << c.window << (c.overThePark ? " over the park" : " over a screen") << ", painted " << c.paintAfterMillis
       << " ms after it came";
}

// The middle of a soft key, in window pixels, or none while it takes no press.
std::optional<std::array<int, 2>> SoftKey(int id) {
  const GamePad& pad = GamePad::GetInstance();
  for (int index = 0; index < pad.GetComponentLength(); ++index) {
    const TouchComponent& key = *pad.GetComponent(index);
    if (key.id == id) return pad.LocalTouchToScreen(key.x + key.width / 2, key.y + key.height / 2);
  }
  return std::nullopt;
}
std::optional<std::array<int, 2>> RightSoftKey() { return SoftKey(GamePad::ID_SOFT2); }

template <class Base>
class UnaskedWindowFixture : public ScreenFixtureOf<Base> {
 protected:
  void ShowWish() {
    ParkHost::Current().ShowWishCompleted(Data::Wish.FindFirst([](const WishData&) { return true; })->id);
  }
  void Show(std::string_view window) {
    if (window == "wish") return ShowWish();
    if (window == "talk") return void(ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true));
    if (window == "guest") {
      const CharaData* guest =
          Data::Chara.FindFirst([](const CharaData& c) { return c.category == CharaCategory::Customer; });
      return void(ParkHost::Current().AnnounceCustomer(guest->id));
    }
    ParkHost::Current().ShowEventMessage(EventMessageData::ID_GET_POINT, u"<pic=point1>\t10");
  }
  // Runs the park's own call and steps until the form manager has stamped what it opened, in its first frame on top.
  Ref<SubForm> OpenedByItself(const std::function<void()>& open) {
    FormManager& forms = FormManager::GetInstance();
    const Ref<FormBase> below = forms.GetTopForm();
    open();
    this->player_.WaitUntil("the window", [&] { return forms.GetTopForm() != below; });
    this->player_.Frames(1);
    const Ref<SubForm> window = As<SubForm>(forms.GetTopForm());
    if (!window) throw std::runtime_error("no sub-form came on top");
    opened_ = window->touchInvalidTime_;
    return window;
  }
  static bool IsOpen(const Ref<SubForm>& window) { return FormManager::GetInstance().Forms().Contains(window.Get()); }

  int64_t opened_ = 0;
};

class UnaskedWindowTest : public UnaskedWindowFixture<testing::TestWithParam<UnaskedCase>> {};

TEST_P(UnaskedWindowTest, TakesNoPressInItsFirstMoment) {
  const auto& [name, overThePark, paintAfterMillis, takesPress] = GetParam();
  if (!overThePark) Open(u"Menu");
  const std::optional<std::array<int, 2>> keyBelow = RightSoftKey();
  ASSERT_TRUE(keyBelow) << "the screen below shows no right soft key";
  const Ref<SubForm> window = OpenedByItself([&] { Show(name); });
  ASSERT_NE(opened_, 0) << "the window was not stamped when it came on top";
  PaintAt(player_, opened_ + paintAfterMillis);
  GameView& view = GameView::GetInstance();
  EXPECT_EQ(TakesTouch(view.LocalTouchToScreen(view.GetGameWidth() / 2, view.GetGameHeight() / 2)), takesPress)
      << "the window";
  EXPECT_TRUE(takesPress || !TakesTouch(*keyBelow)) << "the place of the soft key below took a press";
}

constexpr int64_t kGuard = SubForm::kTouchGuardMillis;
INSTANTIATE_TEST_SUITE_P(
    Moments, UnaskedWindowTest,
    testing::Values(UnaskedCase{"wish", true, kGuard - 1, false}, UnaskedCase{"wish", true, kGuard, true},
                    UnaskedCase{"points", true, kGuard - 1, false}, UnaskedCase{"points", true, kGuard, true},
                    UnaskedCase{"wish", false, kGuard - 1, false}, UnaskedCase{"wish", false, kGuard, true},
                    UnaskedCase{"points", false, kGuard - 1, false}, UnaskedCase{"points", false, kGuard, true}));

// A click in the first glance at such a window, before a person could have seen it, was aimed at what lay there: the
// window steps aside, the right soft key below takes the click (Menu opens the menu over the park, Back closes the
// menu), and the window comes again once the hand has rested, in the place that it had, above the park: so under the
// menu that the click opened. The park stands still meanwhile, as it does under the window, so nothing else that it
// would open comes first. The glance lasts until the window takes presses itself (above), so none is lost between.
struct GlanceCase {
  const char* window;
  bool overThePark;
  int64_t clickAfterMillis;
};

void PrintTo(const GlanceCase& c, std::ostream* out) {
  *out << c.window << (c.overThePark ? " over the park" : " over the menu") << ", clicked " << c.clickAfterMillis
       << " ms after it came";
}

class FirstGlanceTest : public UnaskedWindowFixture<testing::TestWithParam<GlanceCase>> {};

TEST_P(FirstGlanceTest, AClickInTheFirstGlanceGoesUnderTheWindowWhichComesAgainOnceTheHandRests) {
  const auto& [name, overThePark, clickAfterMillis] = GetParam();
  FormManager& forms = FormManager::GetInstance();
  const Ref<FormBase> park = forms.GetTopForm();
  if (!overThePark) Open(u"Menu");
  const std::optional<std::array<int, 2>> keyBelow = RightSoftKey();
  ASSERT_TRUE(keyBelow) << "the screen below shows no right soft key";
  const Ref<SubForm> window = OpenedByItself([&] { Show(name); });
  // The click comes in the frame after the paint, up to a frame after the moment aimed at.
  if (clickAfterMillis > kFrameMillis) PaintAt(player_, opened_ + clickAfterMillis - kFrameMillis);
  Hand().Click(static_cast<float>((*keyBelow)[0]), static_cast<float>((*keyBelow)[1]));
  player_.Frames(3);
  EXPECT_FALSE(IsOpen(window)) << "the window stayed for a click in the first glance";
  const bool menuOpen =
      forms.Forms().Any([](const Ref<FormBase>& form) { return form->GetTypeName().Contains(u"SubFormMenu"); });
  EXPECT_EQ(menuOpen, overThePark) << "the soft key below did not take the click";

  const int time = AppData::GetInstance().GetTime();
  player_.WaitUntil("the window to come again", [&] { return IsOpen(window); });
  EXPECT_EQ(AppData::GetInstance().GetTime(), time) << "the park went on while the window stood aside";
  EXPECT_LT(forms.GetFormIndex(park), forms.GetFormIndex(window));
  if (overThePark) {
    EXPECT_NE(forms.GetTopForm(), window) << "it came over the menu that the click opened";
  }
  EXPECT_NE(window->GetProcessMode(), FormManagerBase::MODE_FINISH);
}

INSTANTIATE_TEST_SUITE_P(Moments, FirstGlanceTest,
                         testing::Values(GlanceCase{"wish", true, 0}, GlanceCase{"points", true, 0},
                                         GlanceCase{"wish", false, 0}, GlanceCase{"points", false, 0},
                                         GlanceCase{"wish", true, 300}, GlanceCase{"talk", true, 0},
                                         GlanceCase{"talk", true, 300}, GlanceCase{"talk", true, 450},
                                         GlanceCase{"wish", true, FormManager::kFirstGlanceMillis - 2 * kFrameMillis},
                                         GlanceCase{"points", false,
                                                    FormManager::kFirstGlanceMillis - 2 * kFrameMillis}));

// A pointer that was already on its way to a button as such a window came, coming to rest there before a person could
// have seen the window and turned the hand to it, makes the click that follows at once the hand's: the window steps
// aside for it as it does in its first glance, the soft key below takes it, and the window comes again once the hand
// has rested. A pointer that moved only once the window could be seen, one that had long rested, or a click long after
// the hand came to rest, meets the window, which takes the click; and so does any click on a window that came in
// answer to the click before, which the player was waiting for.
struct OnItsWayCase {
  // The pointer moves onto the soft key so long after the window came; without, it rests there from before.
  std::optional<int64_t> movedAfterMillis;
  int64_t clickAfterMillis;
  bool afterAClick;
  bool stepsAside;
};

void PrintTo(const OnItsWayCase& c, std::ostream* out) {
  *out << (c.afterAClick ? "in answer to a click, " : "")
       << (c.movedAfterMillis ? "moved " + std::to_string(*c.movedAfterMillis) + " ms" : std::string("resting"))
       << ", clicked " << c.clickAfterMillis << " ms after the window came";
}

class HandOnItsWayTest : public UnaskedWindowFixture<testing::TestWithParam<OnItsWayCase>> {};

TEST_P(HandOnItsWayTest, AClickThatTheHandWasAlreadyMakingGoesUnderTheWindow) {
  const auto& [movedAfterMillis, clickAfterMillis, afterAClick, stepsAside] = GetParam();
  FormManager& forms = FormManager::GetInstance();
  GameView& view = GameView::GetInstance();
  const std::array<int, 2> middle = view.LocalTouchToScreen(view.GetGameWidth() / 2, view.GetGameHeight() / 2);
  const std::optional<std::array<int, 2>> key = RightSoftKey();
  ASSERT_TRUE(key) << "the park shows no right soft key";
  const std::array<int, 2> from = movedAfterMillis ? middle : *key;
  Hand().MoveMouse(static_cast<float>(from[0]), static_cast<float>(from[1]));
  player_.Frames(2 * FormManager::kHandSettleMillis / kFrameMillis);
  const Ref<SubForm> window = OpenedByItself([&] {
    if (afterAClick) {
      Hand().Click(static_cast<float>(from[0]), static_cast<float>(from[1]));
      player_.Frames(1);
    }
    Show("talk");
  });
  // Each input comes in the frame after the paint, up to a frame after the moment aimed at.
  if (movedAfterMillis) {
    PaintAt(player_, opened_ + *movedAfterMillis - kFrameMillis);
    Hand().MoveMouse(static_cast<float>((*key)[0]), static_cast<float>((*key)[1]));
  }
  PaintAt(player_, opened_ + clickAfterMillis - kFrameMillis);
  Hand().Click(static_cast<float>((*key)[0]), static_cast<float>((*key)[1]));
  player_.Frames(3);
  const bool menuOpen =
      forms.Forms().Any([](const Ref<FormBase>& form) { return form->GetTypeName().Contains(u"SubFormMenu"); });
  EXPECT_EQ(menuOpen, stepsAside) << "the soft key below " << (stepsAside ? "did not take" : "took") << " the click";
  EXPECT_EQ(IsOpen(window), !stepsAside);
  if (stepsAside) {
    player_.WaitUntil("the window to come again", [&] { return IsOpen(window); });
    EXPECT_NE(forms.GetTopForm(), window) << "it came over the menu that the click opened";
    EXPECT_NE(window->GetProcessMode(), FormManagerBase::MODE_FINISH);
  } else {
    EXPECT_EQ(forms.GetTopForm(), window);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, HandOnItsWayTest,
    testing::Values(OnItsWayCase{200, 550, false, true}, OnItsWayCase{450, 800, false, true},
                    OnItsWayCase{550, 800, false, false}, OnItsWayCase{200, 900, false, false},
                    OnItsWayCase{std::nullopt, 600, false, false}, OnItsWayCase{200, 550, true, false}));

// Steady clicking on the park cannot keep such a window away, and the park standing still, for long: however quick the
// rhythm, a guide's talk that comes while the player clicks is on top within a couple of seconds of when it came, and
// then stays there and takes the presses.
class SteadyClicksTest : public UnaskedWindowFixture<testing::TestWithParam<int64_t>> {};

TEST_P(SteadyClicksTest, ATalkThatComesWhileThePlayerClicksComesToStayWithinACoupleOfSeconds) {
  const int64_t rhythmMillis = GetParam();
  FormManager& forms = FormManager::GetInstance();
  GameView& view = GameView::GetInstance();
  const std::array<int, 2> middle = view.LocalTouchToScreen(view.GetGameWidth() / 2, view.GetGameHeight() / 2);
  constexpr int kClicksBeforeTheTalk = 3;
  constexpr int64_t kClickingMillis = 5000;
  std::optional<int64_t> due, lastAway;
  Ref<SubForm> talk;
  // The presses that the talk takes may read it to its end; when it steps aside it is unfinished.
  bool closedByThePresses = false;
  player_.SetFrameHook([&] {
    if (!due || closedByThePresses) return;
    const Ref<SubForm> top = As<SubForm>(forms.GetTopForm());
    if (top && top->type_ == SubForm::TYPE_TALK) talk = top;
    closedByThePresses = talk && talk->GetProcessMode() == FormManagerBase::MODE_FINISH;
    if (!closedByThePresses && top != talk) lastAway = JSystem::UptimeMillis();
  });
  const int64_t start = JSystem::UptimeMillis() + rhythmMillis;
  for (int click = 0; !due || JSystem::UptimeMillis() < *due + kClickingMillis; ++click) {
    PaintAt(player_, start + click * rhythmMillis);
    if (closedByThePresses) break;
    Hand().Click(static_cast<float>(middle[0]), static_cast<float>(middle[1]));
    if (click == kClicksBeforeTheTalk) {
      player_.Frames(1);
      Show("talk");
      due = JSystem::UptimeMillis();
    }
  }
  player_.SetFrameHook(nullptr);
  ASSERT_TRUE(talk) << "the talk never came";
  ASSERT_TRUE(lastAway);
  constexpr int64_t kFewSecondsMillis = 3000;
  EXPECT_LE(*lastAway - *due, kFewSecondsMillis) << "the talk came to stay too late";
  EXPECT_TRUE(closedByThePresses || TakesTouch(middle)) << "the talk on top took no press";
}

INSTANTIATE_TEST_SUITE_P(Rhythms, SteadyClicksTest, testing::Values(int64_t{400}, int64_t{600}));

// The day's end may come to stay while the player clicks on, and its summary then waits for the hand in its turn. The
// day ends only once the summary has come and been read: not before it comes, and not a second time after it.
class SteadyClicksAtClosingTest : public UnaskedWindowFixture<testing::Test> {};

TEST_F(SteadyClicksAtClosingTest, TheDayEndsOnlyOnceItsSummaryHasComeThoughThePlayerClicksOn) {
  FormManager& forms = FormManager::GetInstance();
  GameView& view = GameView::GetInstance();
  const std::array<int, 2> middle = view.LocalTouchToScreen(view.GetGameWidth() / 2, view.GetGameHeight() / 2);
  const auto find = [&](const String& name) {
    return forms.Forms().Find([&](const Ref<FormBase>& form) { return form->GetTypeName().Contains(name); });
  };
  const int season = AppData::GetInstance().GetSeason();
  std::optional<int> seasonAsTheSummaryCame;
  player_.SetFrameHook([&] {
    if (!seasonAsTheSummaryCame && find(u"Aggregate")) seasonAsTheSummaryCame = AppData::GetInstance().GetSeason();
  });
  // Quicker than the hand takes to rest, so only the longest wait lets the day's end come.
  constexpr int64_t kRhythmMillis = 200;
  constexpr int kClicksBeforeClosing = 3, kClicks = 30;
  const int64_t start = JSystem::UptimeMillis() + kRhythmMillis;
  for (int click = 0; click < kClicks; ++click) {
    PaintAt(player_, start + click * kRhythmMillis);
    Hand().Click(static_cast<float>(middle[0]), static_cast<float>(middle[1]));
    if (click == kClicksBeforeClosing) ParkHost::Current().ShowDayEnd();
  }
  player_.WaitUntil("the summary", [&] { return seasonAsTheSummaryCame.has_value(); });
  player_.SetFrameHook(nullptr);
  EXPECT_EQ(*seasonAsTheSummaryCame, season) << "the day ended before its summary came";
  EXPECT_TRUE(find(u"Transition")) << "the day's end went before its summary";
}

// The soft keys are the top window's, and wait with it: the wish's Back shows before its first moment is over, and
// takes no press until it is; then a click on it closes the wish.
class UnaskedSoftKeyTest : public UnaskedWindowFixture<testing::Test> {};

TEST_F(UnaskedSoftKeyTest, AWishsBackKeyWaitsForTheWishsFirstMoment) {
  const Ref<SubForm> window = OpenedByItself([this] { ShowWish(); });
  PaintAt(player_, opened_ + kGuard - 1);
  ASSERT_FALSE(Canvas::GetInstance().GetSoftLabel(Canvas::SOFT_KEY_2).IsNullOrEmpty()) << "Back is not shown yet";
  EXPECT_FALSE(RightSoftKey()) << "Back took a press in the wish's first moment";
  player_.Frames(1);
  const std::optional<std::array<int, 2>> back = RightSoftKey();
  ASSERT_TRUE(back) << "Back takes no press once the moment is over";
  Hand().Click(static_cast<float>((*back)[0]), static_cast<float>((*back)[1]));
  player_.Frames(30);
  EXPECT_FALSE(IsOpen(window)) << "Back did not close the wish";
}

// A click on Save is not lost to a wish that comes true by itself, or a guide's talk, in the same moment, whether it
// came a moment before the press, as it came, or after it: the park is saved, and the window comes once the save has
// begun. A person's click holds the button down for a few frames, and a script's comes and goes within one.
struct SaveCase {
  const char* window;
  const char* when;
  // Negative when the wish came first.
  int64_t wishAfterPressMillis;
  bool held;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
  *out << "the " << c.window << " came " << c.when << (c.held ? ", held" : "");
}

class SaveAsAWishComesTest : public UnaskedWindowFixture<testing::TestWithParam<SaveCase>> {
 protected:
  void ClickHere() {
    if (!GetParam().held) return Hand().Click(target_[0], target_[1]);
    constexpr int kHeldFrames = 3;
    Hand().Press(KeyCode::MouseLeft);
    player_.Frames(kHeldFrames);
    Hand().Release(KeyCode::MouseLeft);
  }
  // Clicks the target as the case's window opens by itself, before, with or after the press, and steps a second on.
  void ClickAsTheWindowComes(const std::function<void()>& watch) {
    const auto& [name, when, wishAfterPressMillis, held] = GetParam();
    FormManager& forms = FormManager::GetInstance();
    // The pointer has rested on the target for a while, as after a click there before.
    Hand().MoveMouse(target_[0], target_[1]);
    player_.Frames(15);

    player_.SetFrameHook(watch);
    Ref<FormBase> window;
    const auto show = [&] {
      const Ref<FormBase> top = forms.GetTopForm();
      Show(name);
      window = forms.GetTopForm() != top ? forms.GetTopForm() : nullptr;
    };
    if (wishAfterPressMillis < 0) {
      window = OpenedByItself(show);
      // The press comes in the frame after the paint.
      if (-wishAfterPressMillis > kFrameMillis) PaintAt(player_, opened_ - wishAfterPressMillis - kFrameMillis);
      ClickHere();
    } else if (wishAfterPressMillis == 0) {
      // Between two frames: the wish opens at once, as the hand rests, and the press comes in the next frame.
      show();
      ASSERT_TRUE(window) << "the window did not open at once";
      ClickHere();
    } else {
      ClickHere();
      PaintAt(player_, JSystem::UptimeMillis() + wishAfterPressMillis);
      show();
    }
    constexpr int kSecondOfFrames = 30;
    player_.Frames(kSecondOfFrames);
    player_.SetFrameHook(nullptr);
  }
  void WaitForTheWindow() {
    const std::string_view name = GetParam().window;
    const String kind(name == "wish" ? u"WishInfo" : name == "guest" ? u"NewCustomer" : u"Talk");
    player_.WaitUntil("the window", [&] {
      return FormManager::GetInstance().Forms().Any(
          [&](const Ref<FormBase>& form) { return form->GetTypeName().Contains(kind); });
    });
  }
  std::array<float, 2> target_{};
};

TEST_P(SaveAsAWishComesTest, TheParkIsSavedAndTheWindowComesAfter) {
  const std::optional<std::array<int, 2>> save = SoftKey(GamePad::ID_SOFT1);
  ASSERT_TRUE(save) << "the park shows no Save key";
  ASSERT_TRUE(AppData::GetInstance().LastSaveTime().IsNullOrEmpty());
  target_ = {static_cast<float>((*save)[0]), static_cast<float>((*save)[1])};
  bool saving = false;
  ClickAsTheWindowComes([&] { saving = saving || player_.TopFormName() == "SubFormSaveSub"; });
  EXPECT_TRUE(saving) << "Save did not take the click";
  player_.WaitUntil("the park to be saved", [] { return !AppData::GetInstance().LastSaveTime().IsNullOrEmpty(); });
  WaitForTheWindow();
}

INSTANTIATE_TEST_SUITE_P(Moments, SaveAsAWishComesTest,
                         testing::Values(SaveCase{"wish", "400 ms before", -400, false},
                                         SaveCase{"wish", "300 ms before", -300, true},
                                         SaveCase{"wish", "a frame before", -kFrameMillis, false},
                                         SaveCase{"wish", "a frame before", -kFrameMillis, true},
                                         SaveCase{"wish", "as the press came", 0, false},
                                         SaveCase{"wish", "as the press came", 0, true},
                                         SaveCase{"wish", "100 ms after", 100, false},
                                         SaveCase{"wish", "300 ms after", 300, false},
                                         SaveCase{"talk", "450 ms before", -450, false},
                                         SaveCase{"talk", "as the press came", 0, true}));

// The same holds for the park's side buttons, which lie on the game's own surface and not on the soft keys: a click on
// People as a new guest's show opens by itself at the park's opening hour opens the menu at its People tab, and the
// show comes after.
class SideButtonAsAWindowComesTest : public SaveAsAWishComesTest {};

// The middle of the side button that opens the menu at its People tab, in window pixels.
std::optional<std::array<int, 2>> PeopleButton() {
  constexpr int kPeopleEntry = 1;
  const GameView& view = GameView::GetInstance();
  for (int index = 0; index < view.GetComponentLength(); ++index) {
    const TouchComponent& region = *view.GetComponent(index);
    if (region.id != GameView::ID_LIST || GameView::TypeOf(region.value) != GameView::VALUE_SIDE_MENU ||
        GameView::IndexOf(region.value) != kPeopleEntry) {
      continue;
    }
    return view.LocalTouchToScreen(region.x + region.width / 2, region.y + region.height / 2);
  }
  return std::nullopt;
}

TEST_P(SideButtonAsAWindowComesTest, PeopleOpensAndTheWindowComesAfter) {
  const std::optional<std::array<int, 2>> people = PeopleButton();
  ASSERT_TRUE(people) << "the park shows no People button";
  target_ = {static_cast<float>((*people)[0]), static_cast<float>((*people)[1])};
  bool opened = false;
  ClickAsTheWindowComes([&] { opened = opened || player_.TopFormName() == "SubFormMenuSub"; });
  EXPECT_TRUE(opened) << "People did not take the click";
  WaitForTheWindow();
}

INSTANTIATE_TEST_SUITE_P(Moments, SideButtonAsAWindowComesTest,
                         testing::Values(SaveCase{"guest", "400 ms before", -400, false},
                                         SaveCase{"guest", "a frame before", -kFrameMillis, false},
                                         SaveCase{"guest", "as the press came", 0, false},
                                         SaveCase{"guest", "as the press came", 0, true},
                                         SaveCase{"guest", "100 ms after", 100, false},
                                         SaveCase{"wish", "a frame before", -kFrameMillis, true}));

// A script's look_at_pixel, due in the next step: the park's state turns to the camera's move while the view glides,
// and back once it is there.
void LookAside() {
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  constexpr int kLookFrames = 20, kAside = 40;
  const PointF middle = camera.Position() + PointF(camera.GetGameWidth() / 2, camera.GetGameHeight() / 2);
  const ScriptLine look{static_cast<int>(ScriptCommand::CameraToPoint), ToInt(middle.X) + kAside, ToInt(middle.Y),
                        kLookFrames};
  AppData::GetInstance().ExecDelayEvent(ScriptLines{look}, 1);
}

// A real mouse presses and lets go in any frame, also in the one in which the park does something by itself: the hour
// turns, a scripted look moves the view and so changes the park's state, a talk or the inventor's scene comes due, a new
// guest is announced. Whatever came between the press and the release, a click on People opens the menu at its People
// tab, a click on the posts button opens the posts, and a click on Save saves the park: the press is never forgotten
// with nothing on screen to have taken it.
struct Arrival {
  const char* what;
  std::function<void()> come;
};

const Arrival kArrivals[] = {
    // Year 1's summer announces its first guest at 10:00; the hour turns in the frame after.
    {"the hour", [] { S::SetTime(10 * AppData::kSecondsPerHour - 1); }},
    {"a look", [] { LookAside(); }},
    {"a talk", [] { ParkHost::Current().ShowTalk(0, u"", -1, /*blur=*/true); }},
    {"the inventor", [] { AppData::GetInstance().ExecEvent(Rows::Event::kMeetTheInventor); }},
    {"a guest",
     [] {
       const CharaData* guest =
           Data::Chara.FindFirst([](const CharaData& c) { return c.category == CharaCategory::Customer; });
       ParkHost::Current().AnnounceCustomer(guest->id);
     }},
};

struct ArrivalCase {
  int arrival;
  const char* button;
  // Frames from the arrival's frame to the one that first sees the press; negative when the press came first.
  int pressFrame;
  int heldFrames;
};

void PrintTo(const ArrivalCase& c, std::ostream* out) {
  *out << c.button << " pressed " << c.pressFrame << " frames after " << kArrivals[c.arrival].what << ", held "
       << c.heldFrames;
}

// The middle of the posts button at the top left of the park, in window pixels.
std::optional<std::array<int, 2>> PostsButton() {
  const Ref<SubFormReviewBarSub> bar = UIFormManager::SearchFrontForm<SubFormReviewBarSub>();
  if (!bar) return std::nullopt;
  for (const ElementNode* node : bar->Elements()) {
    if (!node->bounds || node->sheet.At(kNoRow) != R::Uisozai::SEB_REVIEW_BUTTON || node->image.At(kNoRow) >= 0) {
      continue;
    }
    const editor::Rect& at = *node->bounds;
    return GameView::GetInstance().LocalTouchToScreen(at.GetX() + at.GetWidth() / 2, at.GetY() + at.GetHeight() / 2);
  }
  return std::nullopt;
}

class ClickAsTheParkMovesOnTest : public UnaskedWindowFixture<testing::TestWithParam<ArrivalCase>> {
 protected:
  std::optional<std::array<int, 2>> Target() const {
    const std::string_view button = GetParam().button;
    if (button == "People") return PeopleButton();
    return button == "Posts" ? PostsButton() : SoftKey(GamePad::ID_SOFT1);
  }
  bool DidWhatItsButtonDoes() const {
    const std::string_view button = GetParam().button;
    if (button == "People") return player_.TopFormName() == "SubFormMenuSub";
    if (button == "Posts") return player_.TopFormName() == "SubFormSNSWishSub";
    return player_.TopFormName() == "SubFormSaveSub" || !AppData::GetInstance().LastSaveTime().IsNullOrEmpty();
  }
};

TEST_P(ClickAsTheParkMovesOnTest, TheClickDoesWhatItsButtonDoes) {
  const auto& [arrival, button, pressFrame, heldFrames] = GetParam();
  const std::optional<std::array<int, 2>> target = Target();
  ASSERT_TRUE(target) << "the park shows no " << button;
  // The hand has rested on the button for a while, as after a move there.
  Hand().MoveMouse(static_cast<float>((*target)[0]), static_cast<float>((*target)[1]));
  player_.Frames(15);
  bool done = false;
  player_.SetFrameHook([&] { done = done || DidWhatItsButtonDoes(); });
  constexpr int kFirstFrame = -4;
  for (int frame = kFirstFrame; frame <= pressFrame + heldFrames; ++frame) {
    if (frame == 0) kArrivals[arrival].come();
    if (frame == pressFrame) Hand().Press(KeyCode::MouseLeft);
    if (frame == pressFrame + heldFrames) Hand().Release(KeyCode::MouseLeft);
    player_.Frames(1);
  }
  // A window that came first takes the click and gives it back once it steps aside; time for that and for the button.
  constexpr int kTwoSecondsOfFrames = 60;
  for (int frame = 0; frame < kTwoSecondsOfFrames && !done; ++frame) player_.Frames(1);
  player_.SetFrameHook(nullptr);
  EXPECT_TRUE(done) << button << " did not take the click; on top: " << player_.TopFormName();
}

std::vector<ArrivalCase> ArrivalCases() {
  std::vector<ArrivalCase> cases;
  for (int arrival = 0; arrival < static_cast<int>(std::size(kArrivals)); ++arrival) {
    for (const char* button : {"People", "Posts", "Save"}) {
      for (int pressFrame = -3; pressFrame <= 1; ++pressFrame) {
        for (const int held : {0, 1, 3}) cases.push_back({arrival, button, pressFrame, held});
      }
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Frames, ClickAsTheParkMovesOnTest, testing::ValuesIn(ArrivalCases()));

// The press that put a look off may take the park elsewhere before the hand rests (here the key navigation over the
// park's buttons). The look waits until the park is back where it would end, and then ends there, never in the other
// state, which the look's end would enter without what it was opened with.
class LookPutOffAsTheParkChangesStateTest : public UnaskedWindowFixture<testing::Test> {};

TEST_F(LookPutOffAsTheParkChangesStateTest, TheLookWaitsUntilTheParkIsBackWhereItEnds) {
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  ParkHost& park = ParkHost::Current();
  // A press on the open map, in the middle of the window.
  Hand().MoveMouse(static_cast<float>(Hand().Width() / 2), static_cast<float>(Hand().Height() / 2));
  Hand().Press(KeyCode::MouseLeft);
  LookAside();
  for (int frame = 0; frame < 3 && !camera.IsMovePutOff(); ++frame) player_.Frames(1);
  ASSERT_TRUE(camera.IsMovePutOff()) << "the press did not put the look off";
  park.ChangeParkState(ParkHost::STATE_INFO_CHANGE);
  Hand().Release(KeyCode::MouseLeft);
  constexpr int kSecondsOfFrames = 90;
  for (int frame = 0; frame < kSecondsOfFrames; ++frame) {
    player_.Frames(1);
    ASSERT_FALSE(camera.IsMoving()) << "the look began again away from where it ends, frame " << frame;
  }
  EXPECT_TRUE(camera.IsMovePutOff());
  EXPECT_EQ(park.ParkState(), ParkHost::STATE_INFO_CHANGE);
  park.ChangeParkState(ParkHost::STATE_MAIN);
  bool glided = false;
  for (int frame = 0; frame < kSecondsOfFrames && (camera.IsMoving() || camera.IsMovePutOff()); ++frame) {
    player_.Frames(1);
    glided = glided || camera.IsMoving();
  }
  EXPECT_TRUE(glided) << "the look never began again";
  EXPECT_FALSE(camera.IsMoving() || camera.IsMovePutOff()) << "the look never came to its end";
  EXPECT_EQ(park.ParkState(), ParkHost::STATE_MAIN);
}

// A look that the park takes by itself just after a click on the open map waits for the hand to rest, as the screens
// that it opens by itself do, so that the view's glide never seems to be what the click did; and then it glides.
class LookJustAfterAClickTest : public UnaskedWindowFixture<testing::Test> {};

TEST_F(LookJustAfterAClickTest, TheLookWaitsUntilTheHandHasRested) {
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  Hand().Click(static_cast<float>(Hand().Width() / 2), static_cast<float>(Hand().Height() / 2));
  player_.Frames(1);
  const int64_t clicked = JSystem::UptimeMillis();
  // The release has gone where it was aimed, and the hand lies still on the mouse.
  constexpr int kFramesAfterTheRelease = 2;
  player_.Frames(kFramesAfterTheRelease);
  LookAside();
  std::optional<int64_t> glided;
  constexpr int kSecondsOfFrames = 30;
  for (int frame = 0; frame < kSecondsOfFrames && !glided; ++frame) {
    player_.Frames(1);
    if (camera.IsMoving()) glided = JSystem::UptimeMillis();
  }
  ASSERT_TRUE(glided) << "the look never began";
  EXPECT_GE(*glided - clicked, FormManager::kHandSettleMillis - kFrameMillis)
      << "the look began " << *glided - clicked << " ms after the click, as if the click had moved the view";
}

// A look is put off for each click in its first moment, but steady clicking cannot hold it away, and the park still,
// for more than a couple of seconds.
class SteadyClicksOnALookTest : public UnaskedWindowFixture<testing::Test> {};

TEST_F(SteadyClicksOnALookTest, TheLookGlidesToItsEndWithinAFewSeconds) {
  const Camera& camera = AppData::GetInstance().GetWorld().GetCamera();
  const std::optional<std::array<int, 2>> menu = RightSoftKey();
  ASSERT_TRUE(menu) << "the park shows no Menu key";
  // Faster than the first glance, on the place of the Menu key, which the look puts away while it glides and which is
  // the menu's Back key once it is open.
  // The longest wait, then the button up, the one more first glance that a click in it puts off, and the glide.
  constexpr int64_t kRhythmMillis = 200, kClickingMillis = 5000, kFewSecondsMillis = 4000;
  LookAside();
  const int64_t due = JSystem::UptimeMillis();
  bool putOff = false, glided = false;
  std::optional<int64_t> ended;
  player_.SetFrameHook([&] {
    putOff = putOff || camera.IsMovePutOff();
    glided = glided || camera.IsMoving();
    if (!ended && glided && !camera.IsMoving() && !camera.IsMovePutOff()) ended = JSystem::UptimeMillis();
  });
  for (int click = 1; JSystem::UptimeMillis() < due + kClickingMillis && !ended; ++click) {
    Hand().Click(static_cast<float>((*menu)[0]), static_cast<float>((*menu)[1]));
    PaintAt(player_, due + click * kRhythmMillis);
  }
  player_.SetFrameHook(nullptr);
  EXPECT_TRUE(putOff) << "no click met the look in its first moment";
  ASSERT_TRUE(ended) << "the look never came to its end";
  EXPECT_LE(*ended - due, kFewSecondsMillis) << "the look glided too late";
}
}  // namespace
}  // namespace merrow
