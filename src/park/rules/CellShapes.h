#pragma once

#include "framework/data/Rect.h"
#include "park/util/EnumData.h"
#include "park/util/OutlineFinder.h"
#include "park/world/Direction.h"

// The geometry that building, moving and demolishing share.
namespace merrow {

class ChipData;
class Map;

// The cells of a chip whose bottom-right cell is `anchor`.
Rect FootprintOf(const ChipData& chip, const Location& anchor);
// Both corners are inside, and may come in any order.
Rect SpanOf(const Location& corner, const Location& opposite);
constexpr Location AtHeight(const Location& cell, int height) { return {cell.Xi, cell.Yi, height}; }

// In the order of first appearance.
HashSet<Location> UnionOf(const List<Location>& first, const List<Location>& second);
// The first of the cells with the largest, or the smallest, column. There must be one.
Location RightmostOf(const List<Location>& cells);
Location LeftmostOf(const List<Location>& cells);

OutlineFinder CreateZoneOutlineFinder(const Map& map, const Location& start, const HashSet<Location>& cells);
// A parade runs the other way round from a ride.
OutlineFinder CreateCourseOutlineFinder(const Map& map, const ChipData& course, const Location& start,
                                        const HashSet<Location>& cells);
OutlineFinder CreateCourseOutlineFinder(const Map& map, const ChipData& course, const HashSet<Location>& cells);

// The facing after one press of the rotate button.
Direction NextFacing(RotationWay way, Direction facing);

}  // namespace merrow
