/*
 * Checks that a bar's height follows from its value and the largest one, and that repeated updates
 * raise the bars in turn.
 */
#include <gtest/gtest.h>

#include "ui/widgets/BarGraph.h"

namespace merrow {
namespace {

TEST(BarGraphTest, BarsAreScaledToTheLargestValue) {
  const struct {
    // A value of 1 beside 1000 still has a height of 1; only 0 has none.
    int largest, value, height;
  } cases[] = {{5, 5, 13}, {5, -5, 6}, {5, 0, 0}, {1000, 1, 1}, {10, -500, 13}, {90'000'000, 90'000'000, 27}};
  for (const auto& [largest, value, height] : cases) {
    EXPECT_EQ(BarGraph(Array<int>{largest}).ConvertValueToBarHeight(value), height) << value << " of " << largest;
  }
}

TEST(BarGraphTest, BarsGrowInTurnAndTheHighlightedOneLast) {
  BarGraph graph(Array<int>{1, 2, 3});
  for (int i = 0; i < 6; ++i) graph.Update();
  EXPECT_EQ(graph.CalculateHeightRatioOf(2), 0);
  for (int i = 0; i < 10; ++i) graph.Update();
  EXPECT_EQ(graph.CalculateHeightRatioOf(2), 100);
  EXPECT_EQ(graph.CalculateHeightRatioOf(0), 0);
  // After 16 updates bar 0 has not begun; flushing completes it at once.
  graph.Flush();
  EXPECT_EQ(graph.CalculateHeightRatioOf(0), 100);
}

}  // namespace
}  // namespace merrow
