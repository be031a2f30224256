/*
 * Turns a direction number into its screen or map step through one bounds-checked lookup, and
 * finds the direction between two cells by searching the map steps.
 */
#include "framework/data/Dir.h"

#include "framework/base/Failure.h"

namespace velmo {
namespace {

Point Lookup(const int (&table)[Dir::END][2], int dir) {
  CheckIndex(dir, Dir::END);
  return Point(table[dir][0], table[dir][1]);
}

int StepToward(int from, int to) { return (to > from) - (to < from); }

}  // namespace

Point Dir::GetIsometricOffset(int dir) { return Lookup(ISOMETRIC_OFFSET, dir); }

Location Dir::GetCellOffset(int dir) { return Location(Lookup(CELL_OFFSET, dir)); }

int Dir::GetDirect(int xi1, int yi1, int xi2, int yi2, bool adjacentOnly) {
  // Without adjacentOnly only the signs count: (2, 5) to (2, 9) gives (0, 1), which is DOWN. Equal
  // or diagonal cells match no row.
  const int dx = adjacentOnly ? xi2 - xi1 : StepToward(xi1, xi2);
  const int dy = adjacentOnly ? yi2 - yi1 : StepToward(yi1, yi2);
  for (int dir = 0; dir < END; ++dir) {
    if (CELL_OFFSET[dir][0] == dx && CELL_OFFSET[dir][1] == dy) return dir;
  }
  return -1;
}

}  // namespace velmo
