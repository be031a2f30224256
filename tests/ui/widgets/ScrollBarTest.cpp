/*
 * Checks that a scroll bar over five entries stops a move of nine at index 4 and then reports no
 * change.
 */
#include <gtest/gtest.h>

#include "ui/widgets/ScrollBar.h"

namespace merrow {
namespace {

TEST(ScrollBarTest, TheSelectionStopsAtTheEndsAndSurvivesANewCount) {
  ScrollBar bar(5, 100, 5, ScrollList::kOrangeBar);
  EXPECT_TRUE(bar.AddScroll(9));
  EXPECT_EQ(bar.SelectingNum(), 4);
  EXPECT_FALSE(bar.AddScroll(1));

  bar.SetMaxNum(10);
  EXPECT_FALSE(bar.Update());
  EXPECT_EQ(bar.SelectingNum(), 4);
}

}  // namespace
}  // namespace merrow
