/*
 * Pins down which cells the grid searches return and in what order, then checks the walk around a
 * shape's border. The outline holds cells of the shape itself, while the trace is the ring around
 * it. The last test joins both halves by using a trace as the wall of a flood fill. Exact lists
 * are compared, so a change of visiting order fails here even if the same cells are found.
 */
#include <gtest/gtest.h>

#include "park/util/LocationUtil.h"
#include "park/util/OutlineFinder.h"

namespace merrow {

using Cells = List<Location>;
using Side = OutlineFinder::StartOffsetType;

TEST(LocationUtilTest, WalksRectanglesAndRingsInOrder) {
  EXPECT_EQ(LocationUtil::EnumerateLocationsOnOutline(Rect(0, 0, 3, 3)),
            (Cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
  // A range of 3 reaches distances 0 to 2, giving 1 + 4 + 8 cells. Each ring starts at the
  // smallest y and goes round through larger x, and the centre keeps its third value, 4.
  EXPECT_EQ(LocationUtil::EnumerateRange({0, 0, 4}, 3, true), (Cells{{0, 0, 4},
                                                                     {0, -1},
                                                                     {1, 0},
                                                                     {0, 1},
                                                                     {-1, 0},
                                                                     {0, -2},
                                                                     {1, -1},
                                                                     {2, 0},
                                                                     {1, 1},
                                                                     {0, 2},
                                                                     {-1, 1},
                                                                     {-2, 0},
                                                                     {-1, -1}}));
  // A range of zero leaves out even the centre.
  EXPECT_TRUE(LocationUtil::EnumerateRange({0, 0}, 0, true).IsEmpty());
}

TEST(LocationUtilTest, FloodFillStopsAtWallsAndRepeatsItsStart) {
  const auto wall = [](const Location& cell) { return cell.Xi == 2; };
  const auto column = [](int x) { return [x](const Location& cell) { return cell.Xi == x; }; };
  // The start comes back a second time after its neighbour, so a caller that counts cells must
  // remove duplicates first.
  EXPECT_EQ(LocationUtil::EnumerateFloodFillRange({0, 0}, 4, 1, wall), (Cells{{0, 0}, {1, 0}, {0, 0}}));
  EXPECT_TRUE(LocationUtil::SearchFloodFill({0, 0}, 4, 4, wall, column(1)));
  EXPECT_FALSE(LocationUtil::SearchFloodFill({0, 0}, 4, 4, wall, column(3)));
  // The start is tested for the goal even when it stands on a wall.
  EXPECT_TRUE(LocationUtil::SearchFloodFill({2, 0}, 4, 4, wall, column(2)));
}

TEST(OutlineFinderTest, CirclesARectangleFromEitherSide) {
  const auto nodes = HashSet<Location>::From(LocationUtil::EnumerateLocationsInRect(Rect(3, 3, 3, 2)));
  const OutlineFinder right({5, 4}, Side::Right, nodes, 100);
  // The outline closes by repeating its first cell. Both starting sides go round the same way, so
  // only the point of entry differs.
  EXPECT_EQ(right.GetOutline(), (Cells{{5, 4}, {5, 3}, {4, 3}, {3, 3}, {3, 4}, {4, 4}, {5, 4}}));
  // The ring around a 3 by 2 block, corners included, is 5 * 4 - 6 = 14 cells.
  EXPECT_EQ(right.GetTrace().Count(), 14);
  EXPECT_EQ(OutlineFinder({3, 3}, Side::Left, nodes, 100).GetOutline(),
            (Cells{{3, 3}, {3, 4}, {4, 4}, {5, 4}, {5, 3}, {4, 3}, {3, 3}}));
  // The right neighbour of this start is also in the shape, so there is no border on that side to
  // follow; the limit of 100 is what ends the walk.
  EXPECT_EQ(OutlineFinder({5, 5}, Side::Right, {{5, 5}, {6, 5}}, 100).GetTrace().Count(), 102);
}

TEST(OutlineFinderTest, TheTraceOfANotchedShapeAtTheMapsEdgeEnclosesIt) {
  const HashSet<Location> nodes{{0, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}};
  const OutlineFinder finder({2, 1}, Side::Right, nodes, 100);
  // Arms one cell wide are walked out and back, so the outline is a path with repeats and not a
  // set.
  EXPECT_EQ(finder.GetOutline(), (Cells{{2, 1}, {2, 0}, {2, 1}, {1, 1}, {0, 1}, {0, 0}, {0, 1}, {1, 1}, {2, 1}}));
  // A gap in the trace would let the fill leak into the 9 by 9 area, and an unguarded notch at (1,
  // 0) would add a cell. The set drops the repeated start before counting.
  const auto inside = HashSet<Location>::From(LocationUtil::EnumerateFloodFillRange({2, 1}, 9, 9, finder.GetTrace()));
  EXPECT_EQ(inside.Count(), nodes.Count());
}

}  // namespace merrow
