#include <gtest/gtest.h>

#include <optional>

#include "framework/base/JSystem.h"
#include "park/state/ParkHost.h"
#include "support/ScreenFixture.h"
#include "ui/forms/SubForm.h"

namespace merrow {
namespace {

constexpr int64_t kGuardMillis = 500;

class SubFormTouchGuardTest : public ScreenFixture {
 protected:
  // Asks a question over the park and steps until it has been the top form for a frame.
  Ref<SubForm> AskOverThePark() {
    ParkHost::Current().AskYesNo(u"Go on?", [this](bool yes) { answer_ = yes; });
    for (int frame = 0; frame < 10 && !As<SubForm>(FormManager::GetInstance().GetTopForm()); ++frame) player_.Frames(1);
    player_.Frames(1);
    return As<SubForm>(FormManager::GetInstance().GetTopForm());
  }
  void StepUntil(int64_t millis) {
    while (JSystem::CurrentTimeMillis() < millis) player_.Frames(1);
  }

  std::optional<bool> answer_;
};

// A tap that lands while the question is still coming up goes nowhere; one after half a second answers it.
TEST_F(SubFormTouchGuardTest, AScreenOverTheParkTakesNoTapInItsFirstHalfSecond) {
  const Ref<SubForm> question = AskOverThePark();
  ASSERT_TRUE(question);
  ASSERT_EQ(question->type_, SubForm::TYPE_TALK);
  const int64_t opened = question->touchInvalidTime_;
  ASSERT_NE(opened, 0) << "the form manager stamps a talk-type screen that comes up over the park";

  // Late enough in the guard for the screen to read its keys, which it does from its eleventh steady update on.
  StepUntil(opened + kGuardMillis - 60);
  player_.Tap(u"Yes");
  player_.Frames(10);
  EXPECT_FALSE(answer_.has_value());
  EXPECT_TRUE(FormManager::GetInstance().Forms().Contains(question.Get()));

  StepUntil(opened + kGuardMillis);
  player_.Tap(u"Yes");
  player_.Frames(20);
  EXPECT_EQ(answer_, std::optional(true));
}

// Over another screen nothing is stamped: only the first screen that covers the park waits.
TEST_F(SubFormTouchGuardTest, AScreenOverAnotherScreenIsNotStamped) {
  const Ref<SubForm> first = AskOverThePark();
  ASSERT_TRUE(first);
  ParkHost::Current().AskYesNo(u"Really?", [](bool) {});
  player_.Frames(3);
  const Ref<SubForm> second = As<SubForm>(FormManager::GetInstance().GetTopForm());
  ASSERT_TRUE(second);
  ASSERT_NE(second, first);
  EXPECT_EQ(second->touchInvalidTime_, 0);
}

}  // namespace
}  // namespace merrow
