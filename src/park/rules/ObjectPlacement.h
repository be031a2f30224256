#pragma once

#include <optional>

#include "park/util/EnumData.h"
#include "park/world/Direction.h"

// Where single objects may stand: stalls and bins on paths, and the furnishings of zones.
namespace merrow {

class ChipData;
class Map;

// Paths and plants are laid over an area; the chips of any other group go on one chosen cell.
constexpr bool IsLaidOverArea(ChipGroupCategory category) {
  return category == ChipGroupCategory::Passage || category == ChipGroupCategory::Nature;
}

// `anchor` is the object's bottom-right cell.
bool CanPlaceObject(const Map& map, ChipGroupCategory category, const ChipData& chip, const Location& anchor);

// Whether the neighbour on that side is a ride's entrance or exit that opens onto the cell.
bool IsInFrontOfSidewalk(const Map& map, const Location& cell, Direction side);
// The one side on which the player is warned that an object on the cell would block a ride.
std::optional<Direction> FindBlockedSide(const Map& map, const Location& cell);

// For whoever writes the tables: a line for each facility that a condition unlocks, saying whether it can be met.
String DescribeUnlockConditions();

}  // namespace merrow
