#pragma once

#include <cstdlib>

#include "framework/data/Location.h"
#include "framework/data/Rect.h"
#include "framework/data/Size.h"
#include "park/util/Merrow.h"

namespace merrow {

// Walks over map cells.
class LocationUtil {
 public:
  using Predicate = std::function<bool(const Location&)>;
  // Gives each cell of a width x height field its own index below width x height.
  using ToIndex = std::function<int(const Location&)>;

  LocationUtil() = delete;

  // Row by row, at height 0.
  static List<Location> EnumerateLocationsInRect(const Rect& rect);
  static List<Location> EnumerateLocationsInRect(const Location& topLeft, const Size& size) {
    return EnumerateLocationsInRect(Rect(topLeft.Xi, topLeft.Yi, size.Width, size.Height));
  }
  static List<Location> EnumerateLocationsOnOutline(const Rect& rect);

  // The cells nearer than `range` steps, ring by ring and clockwise from the top. Only the centre keeps its height.
  static List<Location> EnumerateRange(const Location& centerLocation, int range, bool includeCenter);

  // The cells that can be reached from `start`, nearest first, without entering a blocked one. The start comes a second
  // time once a neighbour leads back to it. Without `locationToIndex` the field is indexed row by row.
  static List<Location> EnumerateFloodFillRange(const Location& start, int width, int height,
                                                const Predicate& isBlocked, const ToIndex& locationToIndex = {});
  // The same, blocked by the listed cells at any height.
  static List<Location> EnumerateFloodFillRange(const Location& start, int width, int height,
                                                const List<Location>& blocked, const ToIndex& locationToIndex = {});
  // Whether a goal can be reached. A start that is a goal counts even when it is blocked.
  static bool SearchFloodFill(const Location& start, int width, int height, const Predicate& isBlocked,
                              const Predicate& isGoal, const ToIndex& locationToIndex = {});

  // Heights are ignored.
  static int CalcManhattanDistance(const Location& loc1, const Location& loc2) {
    return std::abs(loc1.Xi - loc2.Xi) + std::abs(loc1.Yi - loc2.Yi);
  }
};

}  // namespace merrow
