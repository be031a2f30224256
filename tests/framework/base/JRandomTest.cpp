/*
 * Pins the exact numbers drawn from fixed seeds under each selectable algorithm, then checks how
 * seeds and bounds are reduced. The algorithm, the fix_ flag and the run seed are static and
 * outlive a generator, so a test that changes one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include "framework/base/ArrayUtil.h"
#include "framework/base/JRandom.h"
#include "framework/base/ScopeGuard.h"

namespace velmo {
namespace {

// A braced list evaluates its elements left to right, so the three draws are stored in the order
// they were made.
List<int> FirstThree(JRandom random) { return {random.NextInt(), random.NextInt(), random.NextInt()}; }

TEST(JRandomTest, SequencesAreExact) {
  const ScopeGuard restore([] { JRandom::SetLogic(JRandom::Logics::Default); });
  EXPECT_EQ(FirstThree(JRandom(0)), (List<int>{1559595546, 1755192844, 1649316166}));
  JRandom::SetLogic(JRandom::Logics::Legacy2018);
  EXPECT_EQ(FirstThree(JRandom(0)), (List<int>{1976681210, 551155468, 2145952487}));
  JRandom::SetLogic(JRandom::Logics::Xorshift128);
  EXPECT_EQ(JRandom(0).NextInt(), 88675226);
}

TEST(JRandomTest, SeedsAndRemainders) {
  // The two seeds differ only above bit 31, so equal sequences show that the upper half of a
  // 64-bit seed has no effect.
  EXPECT_EQ(FirstThree(JRandom(5 + (int64_t{7} << 32))), FirstThree(JRandom(5)));
  EXPECT_EQ(FirstThree(JRandom(INT32_MIN)), FirstThree(JRandom(INT32_MAX)));
  // A bound of 0 gives the raw draw and a bound of 100 its remainder, 1559595546 % 100 = 46.
  EXPECT_EQ(JRandom(0).NextInt(0), 1559595546);
  EXPECT_EQ(JRandom(0).NextInt(100), 46);
  EXPECT_EQ(JRandom(0).NextInt(-1), 0);
  const ScopedValue fixed(JRandom::fix_, true);
  EXPECT_EQ(JRandom(12345).NextInt(), 1559595546);
}

TEST(JRandomTest, RunSeedDecidesEveryGenerator) {
  const auto play = [](int seed) {
    JRandom::SetRunSeed(seed);
    // Both generators are built without a seed, and the shuffle draws as well, so equal lists mean
    // the run seed governs all three.
    List<int> draws = FirstThree(JRandom());
    draws.AddRange(FirstThree(JRandom()));
    ArrayUtil::Shuffle(draws);
    JRandom::SetRunSeed(std::nullopt);
    return draws;
  };
  EXPECT_EQ(play(1), play(1));
  EXPECT_NE(play(1), play(2));
}

}  // namespace
}  // namespace velmo
