#pragma once

#include "framework/data/Location.h"

namespace velmo {

/// The four directions of the isometric map, as numbers, with their steps on the map and on the screen.
class Dir {
 public:
  Dir() = delete;

  static constexpr int UP = 0;
  static constexpr int RIGHT = 1;
  static constexpr int DOWN = 2;
  static constexpr int LEFT = 3;
  static constexpr int END = 4;

  /// Pairs (x, y) by direction.
  static constexpr int VECTOR[END][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  static constexpr auto& CELL_OFFSET = VECTOR;
  static constexpr int ISOMETRIC_OFFSET[END][2] = {{2, -1}, {2, 1}, {-2, 1}, {-2, -1}};

  /// Both throw for a number that is no direction.
  static Point GetIsometricOffset(int dir);
  static Location GetCellOffset(int dir);

  /// The direction toward a cell in the same row or column (with adjacentOnly, a neighbour), else -1.
  static int GetDirect(int xi1, int yi1, int xi2, int yi2, bool adjacentOnly);
  static int GetDirect(const Location& loc1, const Location& loc2, bool adjacentOnly) {
    return GetDirect(loc1.Xi, loc1.Yi, loc2.Xi, loc2.Yi, adjacentOnly);
  }
};

}  // namespace velmo
