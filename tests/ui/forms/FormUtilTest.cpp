/*
 * Checks the forms' small animators and the table from which screens are made by name. The
 * animators are driven without a clock: a test starts one, steps it with RunFor and reads its
 * state, so moments are counted in updates. The screen table is shared state, so the tests that
 * install their own entries put the former ones back.
 */
#include <gtest/gtest.h>

#include "ui/forms/FormUtil.h"
#include "ui/forms/ScreenRegistry.h"

namespace merrow {
namespace {

template <class Animator>
void RunFor(Animator& animator, int updates) {
  for (int i = 0; i < updates; ++i) animator.Update();
}

TEST(FluctuationTest, WaitsThenMovesTheValuesAndHidesItsMarksAtTheEnd) {
  FormUtil::Fluctuation display;
  // Pairs hold the old and the new value, so the marks read 200 - 100 = 100 and 30 - 50 = -20.
  display.Start({{100, 200}, {50, 30}}, 3);
  EXPECT_EQ(display.PlusValues(), (List<int>{100, -20}));

  RunFor(display, 3 + 9);
  EXPECT_FALSE(display.IsPlusVisible());
  display.Update();
  EXPECT_TRUE(display.IsPlusVisible());
  EXPECT_EQ(display.CurrentValues(), (List<int>{100, 50}));

  // Ten updates after the marks appear, both values are halfway: 100 + 100 / 2 = 150 and 50 - 20 /
  // 2 = 40.
  RunFor(display, 10);
  EXPECT_EQ(display.CurrentValues(), (List<int>{150, 40}));
  RunFor(display, 69);
  EXPECT_TRUE(display.IsPlusVisible());
  // The marks came with update 13 and are still there after 13 + 10 + 69 = 92; the 93rd ends the
  // run.
  display.Update();
  EXPECT_FALSE(display.IsPlusVisible());
  EXPECT_EQ(display.Count(), 0);
}

TEST(FluctuationTest, FixJumpsToTheNewValuesOnlyWhileRunning) {
  FormUtil::Fluctuation display;
  display.Start({{1, 9}});
  display.Stop();
  display.Fix();
  EXPECT_EQ(display.CurrentValues()[0], 1);

  display.Start({{1, 9}});
  display.Fix();
  EXPECT_EQ(display.CurrentValues()[0], 9);
}

TEST(WaitTest, AMascotsMessageCannotBeSkippedUntilItIsComplete) {
  using Type = FormUtil::Wait::Type;
  // The skip is asked for after skipAt - 1 updates, and two more follow. A mascot's height is 12
  // after 6 updates and the full 60 after 30. Asked for before update 29, the skip is refused,
  // leaving 100 - 28 - 2 = 70; before update 30, it brings the count to 0.
  const struct {
    Type type;
    int skipAt, countLeft, height;
  } cases[] = {{Type::Get, 5, 0, 60}, {Type::Mascot, 5, 94, 12}, {Type::Mascot, 29, 70, 60}, {Type::Mascot, 30, 0, 60}};

  for (const auto& c : cases) {
    int height = -1;
    FormUtil::Wait wait([&](int h, int) { height = h; }, 60, c.type);
    wait.Start(100);
    RunFor(wait, c.skipAt - 1);
    wait.SkipReq = true;
    RunFor(wait, 2);
    EXPECT_EQ(wait.Count(), c.countLeft) << c.skipAt;
    EXPECT_EQ(height, c.height) << c.skipAt;
  }
}

TEST(DropItemEffectTest, RestsWhileTheGoodsFallAndThenPlaysOnce) {
  FormUtil::DropItemEffect effect;
  effect.Start(2);
  RunFor(effect, 9);
  EXPECT_EQ(effect.Frame(), 3);
  effect.Update();
  EXPECT_EQ(effect.Frame(), 0);
  // These updates run well past the end, so a replay would show: the phase must hold at 29.
  RunFor(effect, 50);
  EXPECT_EQ(effect.Phase(), 29);
  EXPECT_EQ(effect.Frame(), 6);
}

TEST(ScreenRegistryTest, AMakerTakesItsOwnArgumentsAndNamesTheEntryMadeFromIt) {
  static int received = 0;
  static const ScreenMaker<Ref<MyFormBase>(int charaId)> kFan{u"Fan", [](int charaId) -> Ref<MyFormBase> {
                                                                 received = charaId;
                                                                 return nullptr;
                                                               }};
  static_assert(!std::is_invocable_v<decltype(kFan), String>, "an argument of the wrong type does not compile");
  static_assert(!std::is_invocable_v<decltype(kFan)> && !std::is_invocable_v<decltype(kFan), int, int>);
  kFan(7);
  EXPECT_EQ(received, 7);

  // The capture copies the entries before Install replaces them, and the guard restores them even
  // if an exception ends the test.
  const ScopeGuard restore([before = ScreenRegistry::All()] { ScreenRegistry::Install(before); });
  ScreenRegistry::Install({ScreenWith(kFan, [] { return kFan(3); })});
  const ScreenEntry& entry = ScreenRegistry::Get(u"fan");
  EXPECT_EQ(entry.name, u"Fan");
  entry.sample();
  EXPECT_EQ(received, 3);
  // By name it is made only with its sample's arguments.
  EXPECT_THROW(ScreenRegistry::Make(u"Fan"), ArgumentException);
}

TEST(ScreenRegistryTest, ANameThatNoScreenAnswersIsAnErrorThatNamesIt) {
  const ScopeGuard restore([before = ScreenRegistry::All()] { ScreenRegistry::Install(before); });
  int made = 0;
  ScreenRegistry::Install({{.name = u"Fan", .make = [&] {
                              ++made;
                              return Ref<MyFormBase>();
                            }}});
  ScreenRegistry::Make(u"fan");
  EXPECT_EQ(made, 1);
  for (const auto& make : std::initializer_list<std::function<void()>>{[] { ScreenRegistry::Make(u"Login"); },
                                                                       [] { ScreenRegistry::Get(u"Login"); }}) {
    try {
      make();
      // This failure is not fatal, so the loop still tries the other lookup.
      ADD_FAILURE() << "a screen was made";
    } catch (const ArgumentException& error) {
      EXPECT_NE(std::string(error.what()).find("Login"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace merrow
