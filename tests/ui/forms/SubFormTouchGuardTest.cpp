#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "framework/app/Canvas.h"
#include "framework/app/SurfaceManagerBase.h"
#include "framework/base/JSystem.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "platform/Clock.h"
#include "platform/HeadlessWindow.h"
#include "support/ScreenFixture.h"
#include "ui/forms/SubForm.h"

namespace merrow {
namespace {

// A frame lasts a third of 100 ms; rounded up, so that stepping by it never passes a moment aimed at.
constexpr int64_t kFrameMillis = 34;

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

  // Steps frames up to the moment, and lets the last one come exactly then, on the clock that paces the frames.
  void PaintAt(int64_t millis) {
    while (JSystem::UptimeMillis() + kFrameMillis <= millis) player_.Frames(1);
    ASSERT_LE(JSystem::UptimeMillis(), millis);
    dynamic_cast<SteppedClock&>(Clock::Current()).AdvanceMillis(millis - JSystem::UptimeMillis());
    player_.Frames(1);
  }

  const Player::DrawnText& Drawn(const String& text) const {
    const auto& texts = player_.Texts();
    const auto drawn = std::ranges::find_if(texts, [&](const Player::DrawnText& seen) { return seen.text == text; });
    if (drawn == texts.end()) throw std::runtime_error("no " + text.ToUtf8() + " on the screen");
    return *drawn;
  }
  // A hand that does not wait for the screen.
  static HeadlessWindow& Hand() { return static_cast<HeadlessWindow&>(Window::Current()); }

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

  PaintAt(opened + GetParam().paintAfterMillis);
  EXPECT_EQ(Canvas::GetInstance().GetSurfaceManager()->CheckTouchComponent(ToInt(yes.x), ToInt(yes.y)),
            GetParam().takesTouch);
  if (!GetParam().takesTouch) return;
  Hand().Click(yes.x, yes.y);
  player_.Frames(10);
  EXPECT_EQ(answer_, std::optional(true));
  EXPECT_FALSE(FormManager::GetInstance().Forms().Contains(question.Get()));
}

INSTANTIATE_TEST_SUITE_P(Moments, SubFormTouchGuardTest,
                         testing::Values(GuardCase{499, false}, GuardCase{500, true}));

class TouchGuardStampTest : public ScreenFixture {
 protected:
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

}  // namespace
}  // namespace merrow
