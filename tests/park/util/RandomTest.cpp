/*
 * Checks that one seed fixes the results of several random generators, and that ranges and
 * weighted draws keep their limits. The fixture seeds them before each test, so even the
 * statistical checks repeat exactly. Tests that compare sequences seed again midway to return to
 * the same starting point.
 */
#include <gtest/gtest.h>

#include "park/util/Lib.h"
#include "park/util/ParkUtil.h"
#include "park/util/Random.h"

namespace merrow {

class RandomTest : public testing::Test {
 protected:
  RandomTest() { SeedAllRandoms(5); }
  // Clears the run seed so that it does not carry over into later tests.
  ~RandomTest() override { JRandom::SetRunSeed(std::nullopt); }
};

TEST_F(RandomTest, OneSeedDecidesEverySequence) {
  const auto draw = [] {
    List<int> values = IEnumerableExtension::Shuffle(List<int>{1, 2, 3, 4, 5, 6, 7, 8});
    values.AddRange(List<int>{Random::Rand(), math::Random::Rand(), Lib::Random(), JRandom().NextInt()});
    return values;
  };
  const List<int> first = draw();
  // All twelve values must differ, which would fail if two generators gave the same number in
  // step.
  EXPECT_EQ(HashSet<int>::From(first).Count(), first.Count());
  SeedAllRandoms(5);
  EXPECT_EQ(draw(), first);
  SeedAllRandoms(6);
  EXPECT_NE(draw(), first);
}

TEST_F(RandomTest, OtherSequencesAndEmptyChoicesTakeNoDraw) {
  // The first value after seeding is kept; it must come out again at the end, so none of the calls
  // between may advance this generator.
  const int next = Random::Rand();
  SeedAllRandoms(5);
  EXPECT_EQ(Random::Rand(0), 0);
  EXPECT_THROW(Random::Pick(Array<int>()), NullReferenceException);
  EXPECT_THROW(Random::Pick(List<int>()), InvalidOperationException);
  Lib::Random();
  ParkUtil::GetRandomRate(10);
  EXPECT_EQ(Random::Rand(), next);
}

TEST_F(RandomTest, RangesIncludeBothEnds) {
  HashSet<int> dice, negative;
  for (int i = 0; i < 200; ++i) {
    dice.Add(Random::Rand(1, 6));
    // A negative bound counts by its size: -5 gives 0 to 4.
    negative.Add(Random::Rand(-5));
  }
  EXPECT_TRUE(dice.Count() == 6 && dice.Contains(1) && dice.Contains(6));
  EXPECT_TRUE(negative.Count() == 5 && negative.Contains(0) && negative.Contains(4));
  // With the bounds reversed, the first one is returned.
  EXPECT_EQ(Random::Rand(3, 2), 3);
}

TEST_F(RandomTest, ALotteryFollowsItsWeights) {
  const Array<Array<int>> rows{{0, 1}, {1, 0}, {2, 3}};
  int wins[3] = {};
  // Column 1 holds the weights 1, 0 and 3, so the first row should win a quarter of 4000 draws.
  for (int i = 0; i < 4000; ++i) ++wins[Lib::GetLottayArray(rows, 1)[0]];
  EXPECT_NEAR(wins[0], 1000, 100);
  EXPECT_EQ(wins[1], 0);
  // When the weights add up to zero there is no winner, and the result is null.
  EXPECT_TRUE(Lib::GetLottayArray(List<Array<int>>{Array<int>{0}}, 0).IsNull());
}

}  // namespace merrow
