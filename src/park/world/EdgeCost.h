#pragma once

#include "park/world/Direction.h"

namespace merrow {

class ChipData;

// The sprite frames of an overpass or a grandstand along its axis: one end, the middle, the other end.
inline constexpr int kSpanStartFrame = 0;
inline constexpr int kSpanMiddleFrame = 1;
inline constexpr int kSpanEndFrame = 2;

// The cost of walking onto a zone's floor.
inline constexpr int kZoneFloorCost = 10;

// A chip as walkers meet it. The frame and layer of its sprite tell which piece it is and which way it faces.
struct PlacedChip {
  const ChipData* data;
  int frame = 0;
  int layer = 0;

  // A facility that visitors use from outside.
  bool IsAvailableFacility() const;
  // A zone's floor or entrance.
  bool IsOpenZonePiece() const;
};

// The cost of one step in a direction, from one chip onto its neighbour. Ordinarily that is the movement cost of the
// chip entered; a closed step costs SparseGraph::kClosedCost or more.
int CalcEdgeCost(const PlacedChip& source, const PlacedChip& destination, Direction dir);

}  // namespace merrow
