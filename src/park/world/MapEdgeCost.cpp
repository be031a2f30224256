/*
 * Keeps the costs in the path graph in line with the chips on the map. A change to a chip goes
 * through ChangeEdgesCost, which visits the cells it covers and sets the edges to their four
 * neighbours in both directions. Facilities then get a second pass, because the cost of their side
 * edges also depends on whether the cell in front is open, so that pass must follow the general
 * one.
 */
#include "park/components/SpriteComponent.h"
#include "park/tables/ChipData.h"
#include "park/tables/FacilityData.h"
#include "park/world/EdgeCost.h"
#include "park/world/Map.h"

namespace merrow {
namespace {

// The movement cost of a chip that walkers take no notice of.
constexpr int kNoMovementCost = -1;

PlacedChip Placed(const Entity& chip) {
  const SpriteComponent& sprite = chip.Require<SpriteComponent>();
  return {&Map::RowOf(chip), sprite.Frame(), sprite.Layer()};
}

// The cell's building, unless walkers take no notice of it.
const Entity* BuildingInTheWay(const Map& map, const Location& cell) {
  const Entity* building = map.GetBuilding(cell);
  return building && Map::RowOf(*building).movementCost != kNoMovementCost ? building : nullptr;
}

// The ends of an overpass span are stairs and its middle is a bridge; other frames, and chips that
// are no overpass, add no flag.
NavGraphNode::Flags OverpassFlag(const ChipData& chipData, int frame) {
  if (!chipData.IsOverpass()) return NavGraphNode::Flags::None;
  if (frame == kSpanStartFrame || frame == kSpanEndFrame) return NavGraphNode::Flags::Stair;
  return frame == kSpanMiddleFrame ? NavGraphNode::Flags::Bridge : NavGraphNode::Flags::None;
}

}  // namespace

// The anchor is the cell with the highest coordinates: a chip 2 wide and 3 high at (5, 5) covers
// columns 4 to 5 and rows 3 to 5. A chip that walkers take no notice of leaves the costs as they
// were.
void Map::ChangeEdgesCost(const Location& cell, const ChipData& chipData, int frame, int layer) {
  if (chipData.movementCost == kNoMovementCost) return;
  for (int i = 0; i < chipData.sizeHeight; ++i) {
    for (int j = 0; j < chipData.sizeWidth; ++j) ChangeFourWaysEdgeCost(cell, {-j, -i}, chipData, frame, layer);
  }
}

void Map::ChangeFourWaysEdgeCost(const Location& cell, const Location& offset, const ChipData& chipData, int frame,
                                 int layer) {
  const Location here = cell + offset;
  if (NotContains(here)) return;
  const Entity* building = BuildingInTheWay(*this, here);
  // A building that matters to walkers outweighs the chip passed in, so changing the floor below
  // it does not open the cell.
  const PlacedChip source = building ? Placed(*building) : PlacedChip{&chipData, frame, layer};

  for (const Direction dir : Direction::FourWays) {
    const Location there = here + Direction::Offset::Of(dir);
    const Entity* neighbour = BuildingInTheWay(*this, there);
    if (!neighbour) neighbour = GetMapChip(there);
    if (!neighbour) continue;

    const PlacedChip destination = Placed(*neighbour);
    SetEdgeCosts(here, there, CalcEdgeCost(source, destination, dir), CalcEdgeCost(destination, source, dir.Invert()));
    // The loop has just overwritten the side edges of a facility above or below, and this cell is
    // the front of one to the left. A facility to the right has this cell behind it and is not
    // affected.
    if (dir != Direction::Right && NeedToUpdateEdgeCost(*destination.data)) UpdateAvailableFacilityEdgeCost(there);
  }
  // For the chip itself only the anchor's column is redone, not each cell of its width.
  if (offset.Xi == 0 && NeedToUpdateEdgeCost(*source.data)) UpdateAvailableFacilityEdgeCost(here);
}

// With an open front, both side edges get their ordinary costs. With a closed one, a side that is
// easy to pass gets the cost of its own floor on the way out and 0 on the way back; other sides
// keep what they have.
void Map::UpdateAvailableFacilityEdgeCost(const Location& cell) {
  const Entity* facilityChip = GetChip(cell);
  if (!facilityChip) return;
  const PlacedChip facility = Placed(*facilityChip);
  const Entity* front = GetChip(cell + Direction::Offset::Right);
  const bool isFrontOpen = front && IsEasyToPass(*front);

  for (const Direction dir : {Direction::Down, Direction::Up}) {
    const Location there = cell + Direction::Offset::Of(dir);
    const Entity* neighbour = GetChip(there);
    if (!neighbour) continue;

    const PlacedChip side = Placed(*neighbour);
    if (isFrontOpen) {
      SetEdgeCosts(cell, there, CalcEdgeCost(facility, side, dir), CalcEdgeCost(side, facility, dir.Invert()));
    } else if (IsEasyToPass(*neighbour)) {
      SetEdgeCosts(cell, there, side.IsOpenZonePiece() ? kZoneFloorCost : side.data->movementCost, 0);
    }
  }
}

// The graph stores each direction as an edge of its own. Both cells must be on the map, which
// callers ensure by finding a chip there first.
void Map::SetEdgeCosts(const Location& from, const Location& to, int there, int back) {
  graph_.SetEdgeCost(LocationToIndex(from), LocationToIndex(to), there);
  graph_.SetEdgeCost(LocationToIndex(to), LocationToIndex(from), back);
}

bool Map::NeedToUpdateEdgeCost(const ChipData& chipData) {
  if (PlacedChip{&chipData}.IsAvailableFacility()) return true;
  if (chipData.subcategory != ChipSubcategory::ZoneFacility) return false;
  const FacilityData* facility = chipData.GetFacilityData();
  // A zone facility without facility data counts as available; only the flag rules it out.
  return !facility || !facility->Check(FacilityData::FLAG_UNAVAILABLE_ZONE_FACIITY);
}

bool Map::IsPassableChip(const ChipData& chipData) {
  switch (chipData.type) {
    case ChipType::Ground:
    case ChipType::EntranceFloor:
    case ChipType::Passage:
    case ChipType::Parade:
    case ChipType::AttractionFence:
    case ChipType::PandacarZone:
      return true;
    default:
      // A course can be walked on only where it does not take an overpass.
      return chipData.IsCourse() && !chipData.CanPlaceOverpass();
  }
}

// Unlike IsPassableChip this looks at the chip as placed, since frame and layer can decide whether
// a zone piece is open.
bool Map::IsEasyToPass(const Entity& chip) {
  const PlacedChip placed = Placed(chip);
  return IsPassableChip(*placed.data) || placed.data->IsZonePassage() || placed.IsOpenZonePiece();
}

// Only the given cell is marked, not the whole footprint, and cells off the map are passed over.
void Map::NavGraphNodeFlagsOn(const ChipData& chipData, const Location& cell, int frame) {
  if (Contains(cell)) graph_.NodeFlagOn(LocationToIndex(cell), OverpassFlag(chipData, frame));
}

// Needs the frame that the flag was set with, as another frame could name a different flag.
void Map::NavGraphNodeFlagsOff(const ChipData& chipData, const Location& cell, int frame) {
  if (Contains(cell)) graph_.NodeFlagOff(LocationToIndex(cell), OverpassFlag(chipData, frame));
}

}  // namespace merrow
