/*
 * Works out what a demolition at the cursor would take, what it costs and whether it may happen.
 * Aim stores the cursor's cell, picks the target row and, for a course or a zone's wall, prepares
 * a cut: the cells to destroy and the cells to build so that the ring closes again. The range, the
 * cost and the permission are derived from that state on every call, so Aim must come first. While
 * an area is being chosen, the target stays and the range is the rectangle between the two ends.
 */
#include "park/rules/RemovalPlan.h"

#include "park/components/ChipComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CourseComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/CellShapes.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/ZoneData.h"
#include "park/util/LocationUtil.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

using Cells = RemovalPlan::Cells;

// Lets currentData_ point at a real row at all times, so that the queries need no null check.
ChipData& NoTarget() { return Require(DataQuerySystem::GetChipDataByType(ChipType::Dummy)); }

bool IsZoneFloor(const Entity& chip) { return ZoneData::IsFloor(chip.Require<SpriteComponent>().Layer()); }

Cells CellsOf(const ChipData& chip, const Location& anchor) {
  return LocationUtil::EnumerateLocationsInRect(FootprintOf(chip, anchor));
}

// An attraction's wall starts at its topmost entrance, and any other at its rightmost cell.
std::optional<Location> FindWallStart(const ZoneComponent& zone, bool isAttraction) {
  using Types = ZoneComponent::Block::Types;
  std::optional<Location> start;
  for (const Ref<ZoneComponent::Block>& block : zone.EnumerateBlocks()) {
    // An entrance qualifies for either kind, a plain wall block only where the zone is no
    // attraction.
    if (!block->HasType(Types::Entrance) && (isAttraction || !block->HasType(Types::Wall))) continue;
    const Location& cell = block->GetLocation();
    if (!start || (isAttraction ? cell.Yi < start->Yi : cell.Xi > start->Xi)) start = cell;
  }
  return start;
}

}  // namespace

RemovalPlan::RemovalPlan(World& world, Listener listener)
    : world_(world), map_(world.GetMap()), listener_(std::move(listener)), currentData_(&NoTarget()) {}

AttractionComponent* RemovalPlan::AttractionAtCursor() const {
  return world_.GetSystem<AttractionSystem>().TryFindByLocation(endLocation_);
}

AttractionComponent* RemovalPlan::FindAttraction(int chipDataId) const {
  return world_.GetSystem<AttractionSystem>().TryFindByChipDataId(chipDataId);
}

CourseComponent* RemovalPlan::FindCourse(int chipDataId) const {
  return world_.GetSystem<CourseSystem>().FindByChipDataId(chipDataId);
}

ZoneComponent* RemovalPlan::FindZone(int chipDataId) const {
  return world_.GetSystem<ZoneSystem>().TryFindByChipDataId(chipDataId);
}

// The target

void RemovalPlan::Aim(const Location& cursor) {
  endLocation_ = cursor;
  // A cut from the previous cell must not survive, since an attraction or a plain chip prepares
  // none.
  cut_ = {};
  // The area test comes first, so FindTarget is not run and the target of the first corner stays.
  if (!IsChoosingArea() && FindTarget()) return;
  if (currentData_->IsCourse()) {
    PrepareCourseCut();
  } else if (currentData_->IsZone()) {
    PrepareZoneCut();
  }
}

bool RemovalPlan::FindTarget() {
  // What is inside a zone comes before the attraction that the zone may be.
  const Entity* chip = map_.GetBuilding(ChipSubcategory::ZoneFacility, endLocation_);
  if (!chip) chip = map_.GetMapChip(ChipType::ZonePassage, endLocation_);
  if (const AttractionComponent* attraction = chip ? nullptr : AttractionAtCursor()) {
    currentData_ = &attraction->GetChipData();
    return true;
  }
  if (!chip) chip = map_.GetChip(endLocation_);
  currentData_ = chip ? &Map::RowOf(*chip) : &NoTarget();
  return false;
}

// Leaves cut_ empty for a course at its minimum length; EnumerateCourseCutRange then looks for a
// whole parade or attraction to take.
void RemovalPlan::PrepareCourseCut() {
  const CourseComponent* course = FindCourse(currentData_->id);
  if (!course || !course->GroundLocations().Contains(endLocation_)) {
    cut_.destroyLocations_ = {endLocation_};  // A stray piece.
  } else if (!course->IsMinLength()) {
    cut_ = Cut(course->GroundLocations());
  }
}

// Floor gets no cut. TakesEntireZone answers true there, so the zone goes whole and cut_ is not
// used.
void RemovalPlan::PrepareZoneCut() {
  const Entity* piece = map_.GetMapChip(ChipCategory::Zone, endLocation_);
  const ZoneComponent* zone = FindZone(currentData_->id);
  if (!piece || IsZoneFloor(*piece) || !zone) return;
  const std::optional<Location> start = FindWallStart(*zone, currentData_->IsAttraction());
  if (!start) return;

  Cells outline =
      CreateZoneOutlineFinder(map_, *start, HashSet<Location>::From(zone->EnumerateLocations())).GetOutline();
  // A traced ring may end on the cell it began with; A B C D A becomes A B C D, so that the start
  // does not count twice in the cut.
  if (!outline.IsEmpty() && outline.Last() == outline.First()) outline.TakeLast();
  cut_ = Cut(outline);
}

// The kind tells the cut what it works on: an attraction's zone is cut like a course, a skating
// rink has a kind of its own, and other zones are walls.
ChainCut RemovalPlan::Cut(const Cells& outline) const {
  using Kind = ChainCut::Kind;
  const bool isCourseLike = currentData_->IsCourse() || currentData_->IsAttraction();
  const Kind kind = !isCourseLike                                 ? Kind::Wall
                    : currentData_->type == ChipType::SkatingRink ? Kind::SkatingRink
                                                                  : Kind::CourseLike;
  return ChainCut::CollectDestroyAndBuildLocations(outline, endLocation_, kind);
}

bool RemovalPlan::TakesEntireZone(const ZoneComponent& zone, const Entity& piece) const {
  return IsZoneFloor(piece) || zone.IsMinRange();
}

// The selected range

Cells RemovalPlan::EnumerateSelectedRange() const {
  // The order of the tests matters, since a row can match several. The area's rectangle comes
  // first, then zones, because an attraction may itself be a zone, and the attraction comes before
  // the general building and course cases.
  const ChipData& target = *currentData_;
  if (IsChoosingArea()) return LocationUtil::EnumerateLocationsInRect(SpanOf(startLocation_, endLocation_));
  if (const ZoneComponent* zone = FindZone(target.id)) {
    const Entity* piece = map_.GetMapChip(target, endLocation_);
    if (!piece) return {};
    return TakesEntireZone(*zone, *piece) ? EnumerateZoneRange(target.id) : cut_.destroyLocations_;
  }
  if (target.subcategory == ChipSubcategory::ZoneFacility) return EnumerateBuildingRange();
  if (target.IsZonePassage()) return {endLocation_};
  if (const AttractionComponent* attraction = AttractionAtCursor()) return EnumerateAttractionRange(*attraction);
  if (target.type == ChipType::ParadeCourseGate) return EnumerateParadeCourseAndGateAndGrandstand();
  if (target.IsOverpass() || target.IsParadeGrandstand()) return EnumerateOverlayRange();
  if (target.category == ChipCategory::Facility) return EnumerateBuildingRange();
  return target.IsCourse() ? EnumerateCourseCutRange() : CellsOf(target, endLocation_);
}

Cells RemovalPlan::EnumerateBuildingRange() const {
  // Measured from the building's own cell, so the footprint is the same whichever of its cells the
  // cursor is on.
  const Entity* building = map_.GetBuilding(endLocation_);
  return CellsOf(*currentData_, building ? ChipCellOf(*building) : endLocation_);
}

Cells RemovalPlan::EnumerateZoneRange(int chipDataId) const {
  const ZoneComponent* zone = FindZone(chipDataId);
  if (!zone) return {};
  Cells cells = zone->EnumerateLocations();
  if (const AttractionComponent* attraction = FindAttraction(chipDataId))
    cells.AddRange(attraction->EnumerateSidewalkLocations());
  return cells;
}

Cells RemovalPlan::EnumerateCourseRange(int chipDataId) const {
  const CourseComponent* course = FindCourse(chipDataId);
  return course ? course->GroundLocations() : Cells();
}

// A course that can get no shorter goes as a whole.
Cells RemovalPlan::EnumerateCourseCutRange() const {
  const CourseComponent* course = FindCourse(currentData_->id);
  // Without a course, or with one that can still get shorter, the cut prepared by Aim is the
  // answer.
  if (!course || !course->IsMinLength()) return cut_.destroyLocations_;
  if (currentData_->IsParade()) return EnumerateParadeCourseAndGateAndGrandstand();
  const AttractionComponent* attraction = FindAttraction(currentData_->id);
  return attraction ? EnumerateAttractionRange(*attraction) : cut_.destroyLocations_;
}

Cells RemovalPlan::EnumerateAttractionRange(const AttractionComponent& attraction) const {
  const ChipData& chip = attraction.GetChipData();
  if (chip.category == ChipCategory::Zone) return EnumerateZoneRange(chip.id);
  const Cells cells = LocationUtil::EnumerateLocationsInRect(attraction.GetRect());
  return chip.IsCourse() ? UnionOf(cells, EnumerateCourseRange(chip.id)).ToList() : cells;
}

Cells RemovalPlan::EnumerateParadeCourseAndGateAndGrandstand() const {
  Cells cells = EnumerateCourseRange(DataQuerySystem::GetChipIdByType(ChipType::Parade));
  for (const Ref<Entity>& gate : map_.EnumerateChipEntitiesByType(ChipType::ParadeCourseGate)) {
    cells.AddRange(CellsOf(Map::RowOf(*gate), ChipCellOf(*gate)));
  }
  for (const Ref<Entity>& stand : map_.EnumerateChipEntitiesByType(ChipType::ParadeGrandstand))
    cells.Add(ChipCellOf(*stand));
  return cells;
}

// An overpass or a grandstand is three pieces in a line. A piece's frame is its place, and its layer the facing.
Cells RemovalPlan::EnumerateOverlayRange() const {
  constexpr int kPieces = 3;
  const Entity* building = map_.GetBuilding(ChipType::Overpass, endLocation_);
  if (!building) building = map_.GetBuilding(ChipType::ParadeGrandstand, endLocation_);
  if (!building) return {};
  const auto& sprite = building->Require<SpriteComponent>();
  const int place = sprite.Frame(), facing = sprite.Layer();
  // A frame outside the three places, or an unknown facing, gives an empty range, which CanDestroy
  // refuses.
  if (place < 0 || place >= kPieces || facing < 0 || facing >= Direction::Count) return {};

  const bool runsUp = facing == Direction::Up || facing == Direction::Down;
  Cells cells;
  // Piece i = place is the cursor's cell. At place 2 a piece facing up gives the offsets (0, 2),
  // (0, 1), (0, 0), and one facing sideways gives (-2, 0), (-1, 0), (0, 0).
  for (int i = 0; i < kPieces; ++i)
    cells.Add(endLocation_ + (runsUp ? Location(0, place - i) : Location(i - place, 0)));
  return cells;
}

int RemovalPlan::CalcRemovalCost() const {
  const bool carriesBuildings = currentData_->IsPassage() || currentData_->category == ChipCategory::Zone;
  int cost = 0;
  for (const Location& cell : EnumerateSelectedRange()) {
    cost += currentData_->RemovalCost();
    if (const Entity* building = carriesBuildings ? map_.GetBuilding(cell) : nullptr)
      cost += Map::RowOf(*building).RemovalCost();
  }
  return cost;
}

// Removability

bool RemovalPlan::CanDestroy(const Location& location, const ChipData& chipData) const {
  if (map_.NotContains(location) || map_.LotNotContains(location)) return false;
  // A tower passes in spite of FLAG_NO_DESTROY.
  if (chipData.Check(ChipData::FLAG_NO_DESTROY) && !chipData.IsTower()) return false;
  // Within an area the cell must also hold the target itself, whichever row was passed in.
  return !IsChoosingArea() || map_.ExistsMapChipOrBuilding(*currentData_, location);
}

// A closing piece needs free ground: a chip that may be built over, and no building on it.
bool RemovalPlan::CanBuildCourse(const Location& location) const {
  const Entity* ground = map_.GetMapChip(location);
  return ground && !map_.ExistsBuilding(location) && Map::RowOf(*ground).IsOverridable();
}

// A wall closes over its own zone's floor, so the cell must be floor of the target's row with no
// building on it.
bool RemovalPlan::CanBuildZone(const Location& location) const {
  const Entity* piece = map_.GetMapChip(*currentData_, location);
  return piece && !map_.ExistsBuilding(location) && IsZoneFloor(*piece);
}

bool RemovalPlan::CanRebuildOn(const Location& location) const {
  if (currentData_->IsCourse()) return CanBuildCourse(location);
  return currentData_->category != ChipCategory::Zone || CanBuildZone(location);
}

bool RemovalPlan::CanDestroy() const {
  const Cells cells = EnumerateSelectedRange();
  if (cells.IsEmpty()) return false;
  // With no cells to build all_of is true, so targets without a cut pass here.
  const bool canClose =
      std::ranges::all_of(BuildLocations(), [this](const Location& cell) { return CanRebuildOn(cell); });
  // A course with an attraction under the cursor needs no free closing cells, since
  // DestroyNormalModeRectSelect offers the whole attraction instead.
  if (!canClose && !(currentData_->IsCourse() && AttractionAtCursor())) return false;

  const auto canDestroy = [this](const Location& cell) { return CanDestroy(cell); };
  const bool skipsOthers = IsChoosingArea() && (currentData_->IsOverridable() || currentData_->type == ChipType::Tree);
  // Dragging over three trees and one bare cell is allowed, as one match is enough, and
  // DestroySelectEndPointMode tests each cell again. Otherwise one refused cell blocks the whole
  // removal.
  return skipsOthers ? cells.Any(canDestroy) : std::ranges::all_of(cells, canDestroy);
}

}  // namespace merrow
