/*
 * Steps touch effects by a clock that the test moves by hand, and checks how long they live, how
 * they move and how they are removed. StepAfter advances the clock before it runs the manager's
 * frame, so each step covers exactly the given time. The manager is shared, so the fixture resets
 * it before and after a test.
 */
#include <gtest/gtest.h>

#include "framework/app/SurfaceBase.h"
#include "platform/Clock.h"
#include "ui/surfaces/TouchEffect.h"

namespace merrow {
namespace {

// A surface that draws nothing, for effects to belong to.
class QuietSurface : public SurfaceBase {
 public:
  void Draw(Graphics&) override {}
  void OnTouchEvent(TouchEvent&) override {}
  void RotateClear() override {}
  bool IsGameSurface() override { return false; }
};

class TouchEffectTest : public testing::Test {
 protected:
  TouchEffectTest() { effects.Reset(); }
  ~TouchEffectTest() override {
    effects.Reset();
    Clock::Install(nullptr);
  }

  // One frame's step, so many milliseconds after the last.
  void StepAfter(int millis) {
    clock.AdvanceMillis(millis);
    effects.Frame();
  }

  // Declared first, so that the stepped clock is in place before the manager is fetched and reset.
  SteppedClock& clock = SteppedClock::InstallNew();
  TouchEffectManager& effects = TouchEffectManager::GetInstance();
  Ref<QuietSurface> surface = New<QuietSurface>();
};

TEST_F(TouchEffectTest, LivesUntilFourHundredMillisecondsAndIsThenUsedAgain) {
  TouchEffect& first = effects.AddEffect(*surface, TouchEffect::ID_TAB, 0, 0, nullptr);
  StepAfter(399);
  ASSERT_EQ(effects.effects.Count(), 1);
  TouchEffect& second = effects.AddEffect(*surface, TouchEffect::ID_TAB, 0, 0, nullptr);
  EXPECT_NE(&second, &first) << "a live effect is not taken";

  // The first effect is now exactly 400 ms old and leaves the list; the second, 1 ms old, stays.
  StepAfter(1);
  ASSERT_EQ(effects.effects.Count(), 1);
  EXPECT_EQ(effects.effects.First().Get(), &second);
  EXPECT_EQ(&effects.AddEffect(*surface, TouchEffect::ID_BUTTON, 0, 0, nullptr), &first);
}

TEST_F(TouchEffectTest, DriftsAndStopsWhereItsBrakingWouldTurnIt) {
  TouchEffect& effect = effects.AddEffect(*surface, TouchEffect::ID_BUTTON, 10, 20, nullptr);
  effect.vx_ = 10;
  effect.ax_ = -30;
  effect.vy_ = -5;

  // The position moves by the speed from before the braking: x is 10 + 10 * 0.2 = 12, and only
  // then vx becomes 10 - 30 * 0.2 = 4.
  StepAfter(200);
  EXPECT_FLOAT_EQ(effect.x_, 12);
  EXPECT_FLOAT_EQ(effect.vx_, 4);
  EXPECT_FLOAT_EQ(effect.y_, 19);
  // Here x gains 4 * 0.15 = 0.6, while vx would be 4 - 4.5 = -0.5 and is held at 0.
  StepAfter(150);
  EXPECT_FLOAT_EQ(effect.x_, 12.6f);
  EXPECT_FLOAT_EQ(effect.vx_, 0) << "it would have turned round";
  EXPECT_FLOAT_EQ(effect.vy_, -5) << "nothing brakes it";
}

TEST_F(TouchEffectTest, IsRemovedWithItsSurfaceOrItsKind) {
  const Ref<QuietSurface> other = New<QuietSurface>();
  effects.AddEffect(*surface, TouchEffect::ID_TAB, 0, 0, nullptr);
  effects.AddEffect(*other, TouchEffect::ID_BUTTON, 0, 0, nullptr);
  effects.AddEffect(*other, TouchEffect::ID_TAB, 0, 0, nullptr);

  // Takes one effect and leaves both of the other surface, though one is of the same kind.
  effects.RemoveSurface(*surface);
  EXPECT_EQ(effects.effects.Count(), 2);
  effects.RemoveId(TouchEffect::ID_TAB);
  ASSERT_EQ(effects.effects.Count(), 1);
  EXPECT_EQ(effects.effects.First()->id_, TouchEffect::ID_BUTTON);
}

}  // namespace
}  // namespace merrow
