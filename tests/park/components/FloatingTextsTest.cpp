#include "park/components/FloatingTexts.h"

#include <gtest/gtest.h>

namespace merrow {
namespace {

using Box = FloatingTexts::Box;

Box At(float left, float top, float width, float height, int age) {
  return {{left, top, left + width, top + height}, age};
}

// Balloons 21 high and money 10 high, as the park draws them, each given with how long it has been shown.
TEST(FloatingTextsTest, TheLongestShownKeepsItsPlaceAndEachNewerOneRisesClearOfThoseBelow) {
  constexpr float kGap = FloatingTexts::kGap;
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::vector<float> lifts;
  };
  const Case cases[] = {
      {"apart", {At(0, 0, 40, 21, 5), At(50, 0, 40, 21, 1)}, {0, 0}},
      {"touching edges", {At(0, 0, 40, 21, 5), At(40, 0, 40, 21, 1)}, {0, 0}},
      {"the newer of two in one place", {At(0, 0, 40, 21, 1), At(0, 0, 40, 21, 9)}, {21 + kGap, 0}},
      {"half over", {At(0, 0, 40, 21, 9), At(20, 10, 40, 21, 2)}, {0, 31 + kGap}},
      {"three sales at one stall", {At(0, 0, 30, 10, 6), At(0, 0, 30, 10, 3), At(0, 0, 30, 10, 0)},
       {0, 10 + kGap, 20 + 2 * kGap}},
      {"of one age, in the order given", {At(0, 0, 30, 10, 4), At(0, 0, 30, 10, 4)}, {0, 10 + kGap}},
      // Lifted clear of the first, the newest meets the second, which it passes too.
      {"on up", {At(0, 0, 40, 21, 9), At(30, -22, 40, 21, 5), At(10, 5, 40, 21, 1)}, {0, 0, 48 + kGap}},
      {"a balloon over money", {At(0, 0, 30, 10, 20), At(-5, 2, 40, 21, 3)}, {0, 23 + kGap}},
  };
  for (const Case& test : cases) EXPECT_EQ(FloatingTexts::Stagger(test.boxes), test.lifts) << test.what;
}

}  // namespace
}  // namespace merrow
