/*
 * Works out rectangles, cell sets, outline starts and facings from plain coordinates, without
 * changing the map. The outline finders tie a start cell to a side: the overload that picks its
 * own start takes an outermost cell on the same side as the start offset.
 */
#include "park/rules/CellShapes.h"

#include "park/tables/ChipData.h"
#include "park/world/Map.h"

namespace merrow {
namespace {

// A sign of -1 turns the comparison round, so one loop finds either extreme. The strict comparison
// keeps the earliest cell of a column, and First() needs a list that is not empty.
Location OutermostOf(const List<Location>& cells, int sign) {
  Location found = cells.First();
  for (const Location& cell : cells) {
    if (sign * cell.Xi > sign * found.Xi) found = cell;
  }
  return found;
}

}  // namespace

// A chip 2 wide and 3 high at anchor (5, 7) starts at (4, 5) and covers columns 4 to 5 and rows 5
// to 7.
Rect FootprintOf(const ChipData& chip, const Location& anchor) {
  return {anchor.Xi + 1 - chip.sizeWidth, anchor.Yi + 1 - chip.sizeHeight, chip.sizeWidth, chip.sizeHeight};
}

// The + 1 counts both corners: (5, 2) and (3, 2) give a span at (3, 2), 3 wide and 1 high.
Rect SpanOf(const Location& corner, const Location& opposite) {
  return {std::min(corner.Xi, opposite.Xi), std::min(corner.Yi, opposite.Yi), std::abs(corner.Xi - opposite.Xi) + 1,
          std::abs(corner.Yi - opposite.Yi) + 1};
}

HashSet<Location> UnionOf(const List<Location>& first, const List<Location>& second) {
  auto cells = HashSet<Location>::From(first);
  cells.AddRange(second);
  return cells;
}

Location RightmostOf(const List<Location>& cells) { return OutermostOf(cells, 1); }
Location LeftmostOf(const List<Location>& cells) { return OutermostOf(cells, -1); }

OutlineFinder CreateZoneOutlineFinder(const Map& map, const Location& start, const HashSet<Location>& cells) {
  return {start, OutlineFinder::StartOffsetType::Right, cells, map.Width() * map.Height()};
}

OutlineFinder CreateCourseOutlineFinder(const Map& map, const ChipData& course, const Location& start,
                                        const HashSet<Location>& cells) {
  using Side = OutlineFinder::StartOffsetType;
  return {start, course.IsParade() ? Side::Left : Side::Right, cells, map.Width() * map.Height()};
}

// The cells must not be empty. Among cells sharing the outermost column, the order of the set
// decides the start.
OutlineFinder CreateCourseOutlineFinder(const Map& map, const ChipData& course, const HashSet<Location>& cells) {
  const List<Location> list = cells.ToList();
  return CreateCourseOutlineFinder(map, course, course.IsParade() ? LeftmostOf(list) : RightmostOf(list), cells);
}

// Three ways run Right, Down, Up and back to Right. A facing outside the cycle of two or three
// ways, such as Left, returns to Right.
Direction NextFacing(RotationWay way, Direction facing) {
  switch (way) {
    case RotationWay::TwoWays:
      return facing == Direction::Right ? Direction::Down : Direction::Right;
    case RotationWay::ThreeWays:
      return facing == Direction::Right  ? Direction::Down
             : facing == Direction::Down ? Direction::Up
                                         : Direction::Right;
    case RotationWay::FourWays:
      return facing.TurnRight();
    default:
      return facing;
  }
}

}  // namespace merrow
