/*
 * Checks how a closed chain of cells, such as a zone's wall or a course, is cut back at the cell
 * under the cursor. Ring builds the chain from its corners, Cut returns the cells to remove and
 * those to build, and the tests compare them or join them up again.
 */
#include <gtest/gtest.h>

#include "park/rules/ChainCut.h"
#include "park/util/LocationUtil.h"

namespace merrow {
namespace {

using Cells = List<Location>;

// Straight runs from corner to corner, and back to the first.
Cells Ring(const Cells& corners) {
  // Each run adds its first corner and stops before the next, so no corner appears twice: (0, 0)
  // to (0, 4) adds four cells.
  Cells ring;
  for (int i = 0; i < corners.Count(); ++i) {
    const Location to = corners[(i + 1) % corners.Count()];
    for (Location at = corners[i]; at != to;) {
      ring.Add(at);
      // The comparisons give -1, 0 or 1 for each axis, a single step towards the corner.
      at = at + Location((to.Xi > at.Xi) - (to.Xi < at.Xi), (to.Yi > at.Yi) - (to.Yi < at.Yi));
    }
  }
  return ring;
}

ChainCut Cut(const Cells& ring, const Location& cursor, ChainCut::Kind kind = ChainCut::Kind::Wall) {
  return ChainCut::CollectDestroyAndBuildLocations(ring, cursor, kind);
}

TEST(ChainCutTest, SidesMoveInwardAndCornersDiagonally) {
  const Cells ring = Ring({{0, 0}, {0, 4}, {5, 4}, {5, 0}});
  // A side goes with both its corners and returns one cell further in, without them: six cells at
  // y 4 become four at y 3. A cursor off the ring, as at (2, 2), cuts nothing.
  const struct {
    Location cursor;
    Cells removed, built;
  } cases[] = {
      {{2, 4}, {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}, {5, 4}}, {{1, 3}, {2, 3}, {3, 3}, {4, 3}}},
      {{0, 2}, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}, {{1, 1}, {1, 2}, {1, 3}}},
      {{3, 0}, {{5, 0}, {4, 0}, {3, 0}, {2, 0}, {1, 0}, {0, 0}}, {{4, 1}, {3, 1}, {2, 1}, {1, 1}}},
      {{5, 0}, {{5, 0}}, {{4, 1}}},
      {{0, 4}, {{0, 4}}, {{1, 3}}},
      {{2, 2}, {}, {}},
  };
  for (const auto& [cursor, removed, built] : cases) {
    const ChainCut cut = Cut(ring, cursor);
    EXPECT_EQ(cut.destroyLocations_, removed) << cursor.Xi << "," << cursor.Yi;
    EXPECT_EQ(cut.buildLocations_, built) << cursor.Xi << "," << cursor.Yi;
  }
}

TEST(ChainCutTest, ACourseKeepsItsGates) {
  // The ring starts at (5, 1) and ends at (5, 2), so the two gates are neighbours where the chain
  // closes.
  const Cells ring = Ring({{5, 1}, {5, 0}, {0, 0}, {0, 3}, {5, 3}});
  for (const Location& cursor : ring) {
    const Cells removed = Cut(ring, cursor, ChainCut::Kind::CourseLike).destroyLocations_;
    EXPECT_FALSE(removed.Contains(ring.First()) || removed.Contains(ring.Last()));
  }
}

// A cross has every kind of outer and inner corner.
TEST(ChainCutTest, EveryCutOfACrossLeavesAClosedChain) {
  const Cells ring = Ring(
      {{0, 5}, {0, 10}, {5, 10}, {5, 15}, {10, 15}, {10, 10}, {15, 10}, {15, 5}, {10, 5}, {10, 0}, {5, 0}, {5, 5}});
  for (const Location& cursor : ring) {
    const ChainCut cut = Cut(ring, cursor);
    auto cells = HashSet<Location>::From(
        ring.Where([&](const Location& cell) { return !cut.destroyLocations_.Contains(cell); }));
    cells.AddRange(cut.buildLocations_);
    for (const Location& cell : cells) {
      // A cell is at distance 0 from itself and doesn't count. Two neighbours for every cell mean
      // that no cut leaves a loose end.
      const auto touches = [&](const Location& other) { return LocationUtil::CalcManhattanDistance(cell, other) == 1; };
      EXPECT_GE(std::ranges::count_if(cells.ToList(), touches), 2) << cursor.Xi << "," << cursor.Yi;
    }
  }
}

}  // namespace
}  // namespace merrow
