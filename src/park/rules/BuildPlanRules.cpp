/*
 * Decides whether the proposed cells may be built on, first one by one and then as a whole. The
 * checks for one cell read what lies and stands there through GroundAt and part ways by the layer
 * of the chip. CanPlaceSelection then judges by mode, and for courses and zones it also tests the
 * shape, using outline traces and flood fills. Some refusals leave a reason in error_, which stays
 * until UpdateSelections clears it, so one blocked cell is enough to report an obstacle.
 */
#include "park/components/CourseComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/rules/CellShapes.h"
#include "park/systems/AttractionSystem.h"
#include "park/tables/ChipData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// The frame of the piece of an overpass or a grandstand that lies over the track.
constexpr int kSpanFrame = 1;
// An extension that touches what stands less often hangs on by a corner.
constexpr int kLeastContacts = 3;

}  // namespace

// What is on a cell of the map.
struct BuildPlan::Ground {
  // A cell must have a map chip, while building is null where nothing stands.
  const ChipData& chip;
  const ChipData* building;

  bool IsFree() const { return !building && chip.IsOverridable(); }
  bool IsLawnOrPath() const { return chip.IsGround() || chip.IsPassage(); }
};

BuildPlan::Ground BuildPlan::GroundAt(const Location& loc) const {
  // The location must lie on the map, because a missing map chip is not tolerated here. CanPlace
  // tests the bounds first for this reason.
  const Entity* building = map_.GetBuilding(loc);
  return {Map::RowOf(Require(map_.GetMapChip(loc))), building ? &Map::RowOf(*building) : nullptr};
}

// One cell

bool BuildPlan::CanPlace(const ChipData& chipData, const Location& loc, const Arg* arg) {
  if (map_.NotContains(loc) || (chipData.CanPlaceInLotOnly() && map_.LotNotContains(loc))) return false;
  if (chipData.IsLowerLayer()) return CanPlaceLowerLayerChip(chipData, loc);
  // A chip that belongs to neither layer needs only to be within bounds.
  return !chipData.IsUpperLayer() || CanPlaceUpperLayerChip(chipData, loc, arg);
}

bool BuildPlan::FreeOrObstacle(bool isFree) {
  // Success does not reset the error, so a free cell cannot hide an earlier obstacle.
  if (!isFree) error_ = Error::Obstacle;
  return isFree;
}

bool BuildPlan::CanPlaceLowerLayerChip(const ChipData& chipData, const Location& loc) {
  const Ground ground = GroundAt(loc);
  // Ownership is measured against the chip of the plan, not against the piece passed in.
  const bool isOwn = ground.chip.id == chip_.id;
  if (chipData.IsZone() && !IsNormalMode()) {
    // An extension has to start on a bare cell of the zone itself.
    if (IsSelectStartPointMode()) return !ground.building && isOwn;
    if (isOwn) return true;
    // A zone passage is accepted only if it belongs to the same zone, and refusing it reports no
    // obstacle.
    return ground.chip.IsZonePassage() ? ground.chip.ZoneId() == chip_.ZoneId() : FreeOrObstacle(ground.IsFree());
  }
  if (chipData.IsCourse() && !IsNormalMode()) {
    if (!FreeOrObstacle(!ground.building)) return false;
    // The first corner must be on the course. Other overridable ground is accepted only while the
    // end point is chosen.
    return isOwn || (IsSelectEndPointMode() && FreeOrObstacle(ground.chip.IsOverridable()));
  }
  // A path may be laid under what stands on the cell.
  return ground.chip.IsOverridable() && (!ground.building || chip_.IsOverridable());
}

bool BuildPlan::CanPlaceUpperLayerChip(const ChipData& chipData, const Location& loc, const Arg* arg) {
  const Ground ground = GroundAt(loc);
  if (chipData.IsCourse() && !IsNormalMode()) {
    // A building is no hindrance if it is a piece of this same course.
    if (ground.building) return ground.building->id == chip_.id;
    return IsSelectEndPointMode() && FreeOrObstacle(ground.chip.IsOverridable());
  }
  if (chipData.IsOverpass() || chipData.IsParadeGrandstand()) {
    if (ground.building) return false;
    // The outer pieces stand on lawn or path. Only the span may lie over the track, and without
    // piece data the cell is judged as an outer one.
    if (!arg || arg->SebFrame != kSpanFrame) return ground.IsLawnOrPath();
    return chipData.IsOverpass() ? ground.chip.CanPlaceOverpass() : ground.chip.IsParade();
  }
  return ground.IsFree();
}

bool BuildPlan::CanPlaceZoneChip(const Location& loc) const {
  const Ground ground = GroundAt(loc);
  // Looser than the check for a single cell: a passage of any zone will do, and no error is noted.
  return ground.chip.id == chip_.id || ground.chip.IsZonePassage() || (ground.IsLawnOrPath() && !ground.building);
}

// The selection as a whole

bool BuildPlan::CanPlaceSelection() {
  const Rect rect = GetSelectedCellRect();
  if (IsSelectStartPointMode()) return CanPlace(cursor_);
  if (IsSelectEndPointMode()) return CanPlaceArea(rect);
  // The cells of a command were judged piece by piece already. Only an entrance expansion adds a
  // condition, an entrance light at the cursor.
  if (isCommand_) return !chip_.IsEntranceExpansion() || map_.GetBuilding(ChipType::EntranceLight, cursor_);
  return !chip_.CanHeightChange() && std::ranges::all_of(LocationUtil::EnumerateLocationsInRect(rect),
                                                         [this](const Location& cell) { return CanPlace(cell); });
}

bool BuildPlan::CanPlaceArea(const Rect& rect) {
  if (!chip_.IsRangeSelect() && !chip_.IsRectSelect()) return false;
  const Cells locs = chip_.IsRangeSelect() ? LocationUtil::EnumerateLocationsInRect(rect)
                                           : LocationUtil::EnumerateLocationsOnOutline(rect);
  if (chip_.IsRectSelect() || chip_.IsZone()) {
    // A strip one cell wide encloses nothing, so it cannot form a loop.
    if (rect.Width == 1 || rect.Height == 1 || IsEightCross(locs)) return false;
    if (!(chip_.IsRectSelect() ? CanExtendCourse(locs) : CanExtendZone(locs))) return false;
  }

  const auto canPlace = [this](const Location& cell) { return CanPlace(cell); };
  // For overridable chips and trees one free cell is enough: with 9 of 10 cells blocked the area
  // still passes, and EnumerateBuildLocations later leaves out the 9.
  return chip_.IsOverridable() || chip_.type == ChipType::Tree ? locs.Any(canPlace)
                                                               : std::ranges::all_of(locs, canPlace);
}

// A course may not close round its own way in.
bool BuildPlan::CanExtendCourse(const Cells& locs) const {
  const CourseComponent* course = FindCourse();
  if (!course || course->GroundLocations().IsEmpty()) return false;
  const Cells& ground = course->GroundLocations();
  const OutlineFinder finder = CreateCourseOutlineFinder(map_, chip_, UnionOf(locs, ground));
  // Without a trace there is no border to hold the flood fill below.
  if (finder.GetTrace().IsEmpty()) return false;

  const auto isWayIn = [this](const Location& cell) {
    if (chip_.IsParade()) return map_.ExistsMapChipOrBuilding(ChipType::ParadeCourseGate, cell);
    if (!map_.ExistsMapChipOrBuilding(ChipType::AttractionEntranceSidewalk, cell)) return false;
    const AttractionComponent* attraction = world_.GetSystem<AttractionSystem>().TryFindByLocation(cell);
    // The entrance of another attraction may be enclosed; only the course's own counts.
    return attraction && attraction->ChipDataId() == chip_.id;
  };
  // The fill spreads from a cell of the course within the traced outline, and meeting a way in
  // refuses the extension.
  return !LocationUtil::EnumerateFloodFillRange(ground.First(), map_.Width(), map_.Height(), finder.GetTrace())
              .Any(isWayIn);
}

bool BuildPlan::CanExtendZone(const Cells& locs) const {
  const ZoneComponent* zone = FindZone();
  return zone && std::ranges::all_of(EnumerateEnclosedCells(locs, *zone),
                                     [this](const Location& cell) { return CanPlaceZoneChip(cell); });
}

// Whether the extension would only cross what stands, like a figure of eight, instead of joining it along a side.
bool BuildPlan::IsEightCross(const Cells& locs) const {
  int contacts = 0;
  for (const Location& cell : locs) {
    // The start lies on what stands already and would add contacts to any shape.
    if (cell == selectionStartLocation_) continue;
    // A cell scores for lying on a standing piece and for each of its four neighbours that is one.
    // A rectangle leaving a square diagonally from its corner has just two cells beside that
    // corner, so it scores 2 and is refused.
    contacts += map_.ExistsMapChipOrBuilding(chip_, cell);
    for (const Location& offset : Direction::Offset::FourWays)
      contacts += map_.ExistsMapChipOrBuilding(chip_, cell + offset);
  }
  return contacts < kLeastContacts;
}

BuildPlan::Cells BuildPlan::EnumerateEnclosedCells(const Cells& locs, const ZoneComponent& zone) const {
  const HashSet<Location> nodes = UnionOf(locs, zone.EnumerateLocations());
  // The rightmost cell is sure to lie on the outer edge, which makes it a fit start for the trace.
  const Location start = RightmostOf(nodes.ToList());
  const Ref<ZoneComponent::Block> floor = zone.EnumerateBlocks().Find(
      [](const Ref<ZoneComponent::Block>& block) { return block->HasType(ZoneComponent::Block::Types::Floor); });
  // The fill prefers to start from a floor block, inside the walls, and falls back on the edge
  // cell if the zone has none.
  return LocationUtil::EnumerateFloodFillRange(floor ? floor->GetLocation() : start, map_.Width(), map_.Height(),
                                               CreateZoneOutlineFinder(map_, start, nodes).GetTrace());
}

}  // namespace merrow
