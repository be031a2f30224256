/*
 * Checks the cell counts around the cursor when seven elements fill three columns: the lines hold
 * 3, 3 and 1, the columns 3, 2 and 2.
 */
#include <gtest/gtest.h>

#include "ui/widgets/ScrollList.h"

namespace merrow {
namespace {

TEST(ScrollListCursorTest, AShortLastLineShortensTheColumnsBeyondIt) {
  ScrollList list({.count = 7, .columns = 3, .rows = 7}, 0);
  EXPECT_EQ(list.GetLinesNum(), 3);
  list.SetCursorIndex(6);
  EXPECT_EQ(list.GetCurrentLineElementsNum(), 1);
  EXPECT_EQ(list.GetCurrentColumnElementsNum(), 3);
  list.SetCursorIndex(4);
  EXPECT_EQ(list.GetCurrentLineElementsNum(), 3);
  EXPECT_EQ(list.GetCurrentColumnElementsNum(), 2);
}

}  // namespace
}  // namespace merrow
