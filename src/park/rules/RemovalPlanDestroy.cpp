/*
 * Carries out the removal that the plan describes, choosing the way by how the target is selected.
 * Destroy checks CanDestroy, then a handler either removes at once and returns true, or returns
 * false, having started an area, asked the player or found nothing to remove. onDestructed follows
 * a true result, whether it comes at once or from the dialog's answer. The handlers read the
 * target, the cursor's cell and the cut that Aim left, and keep the map in step with the zone or
 * course that describes the same cells.
 */
#include "park/components/CourseComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/CellShapes.h"
#include "park/rules/RemovalPlan.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ConstructionSystem.h"
#include "park/systems/CourseSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipGroupData.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "park/world/EventManager.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr Map::BuildFlags kAtOnce = Map::BuildFlags::ShowEffect | Map::BuildFlags::SkipConstruction;

}  // namespace

void RemovalPlan::Destroy() {
  if (CanDestroy() && ExecuteDestroy()) listener_.onDestructed();
}

bool RemovalPlan::ExecuteDestroy() {
  if (IsChoosingArea()) return DestroySelectEndPointMode();
  if (currentData_->IsRangeSelect()) return DestroyNormalModeRangeSelect();
  return currentData_->IsRectSelect() ? DestroyNormalModeRectSelect() : DestroyNormalModeNormalSelect();
}

// Asking first

std::function<void()> RemovalPlan::Deferred(std::function<bool()> removal) {
  // The removals capture a bare this, so the Ref is what keeps the plan valid until the answer.
  // They work on the target and the cut that the plan holds at that moment.
  return [plan = Ref(this), removal = std::move(removal)] {
    if (removal()) plan->listener_.onDestructed();
  };
}

bool RemovalPlan::Confirm(std::function<bool()> removal) {
  listener_.confirm(Deferred(std::move(removal)));
  // This call itself reports no removal; were this true, Destroy would call onDestructed in
  // addition to the deferred answer.
  return false;
}

bool RemovalPlan::ConfirmAttraction(AttractionComponent& attraction) {
  return Confirm([this, attraction = Ref(&attraction)] { return DestroyAttraction(*attraction); });
}

bool RemovalPlan::ConfirmParade() {
  return Confirm([this] { return DestroyParadeCourseAndGateAndGrandstand(); });
}

// By the way in which the target is selected

bool RemovalPlan::DestroyNormalModeRangeSelect() {
  // The first call only fixes one corner; the next Destroy finds the mode changed and removes the
  // rectangle up to the cursor.
  if (currentData_->category != ChipCategory::Zone) {
    mode_ = BuildMode::SelectEndPoint;
    startLocation_ = endLocation_;
    return false;
  }

  ZoneComponent* zone = FindZone(currentData_->id);
  const Entity* piece = map_.GetMapChip(*currentData_, endLocation_);
  if (!zone || !piece) return false;
  return TakesEntireZone(*zone, *piece) ? Confirm([this] { return DestroyEntireZone(); }) : DestroyZoneWalls(*zone);
}

bool RemovalPlan::DestroySelectEndPointMode() {
  const Cells cells = EnumerateSelectedRange();
  // Must come before the ground: its CanDestroy test asks whether the target still lies in the
  // cell, and would refuse the buildings once the path is gone.
  DestroyFacilityOnPassage(cells);
  for (const Location& cell : cells) {
    if (CanDestroy(cell)) map_.Destroy(cell, currentData_->layer, true);
  }
  // Reset last, because the range and the tests above depend on the area mode.
  mode_ = BuildMode::Normal;
  return true;
}

bool RemovalPlan::DestroyNormalModeRectSelect() {
  if (!currentData_->IsCourse()) return false;
  CourseComponent* course = FindCourse(currentData_->id);
  const bool isOnePiece = cut_.destroyLocations_.Count() == 1;
  if (!course) return isOnePiece && DestroyCourse(true);

  if (course->IsMinLength()) {
    if (currentData_->IsParade()) return ConfirmParade();
    AttractionComponent* attraction = FindAttraction(currentData_->id);
    return attraction && ConfirmAttraction(*attraction);
  }
  if (AttractionComponent* attraction = AttractionAtCursor()) return ConfirmAttraction(*attraction);

  // Debris is a lone piece outside the traced course; it is removed without touching the stock or
  // the outline.
  const bool isDebris = isOnePiece && !course->GroundLocations().Contains(endLocation_);
  const AttractionData* ride = currentData_->GetAttractionData();
  // Unless its heights change all together, a ride is relaid at its minimum height, which discards
  // the heights that were set; so a changed course is asked about first.
  if (!ride || ride->IsChangeAllHeights() || !course->IsChangedFromDefaultHeight()) return DestroyCourse(isDebris);
  world_.GetSystem<CourseSystem>().ShowDialogToResetCourseHeight(
      *course, Deferred([this, isDebris] { return DestroyCourse(isDebris); }));
  return false;
}

bool RemovalPlan::DestroyNormalModeNormalSelect() {
  // A facility inside a zone skips the attraction test, so that removing it does not ask about the
  // whole attraction.
  if (currentData_->subcategory != ChipSubcategory::ZoneFacility) {
    if (currentData_->IsZonePassage()) {
      ChipData& floor = Require(Require(currentData_->GetZoneData()).GetChipData());
      // The passage is replaced by its zone's floor, which leaves no hole in the zone.
      map_.BuildSinglepart(floor, endLocation_, 0, ZoneData::SEB_LAYER_FLOOR, kAtOnce);
      return true;
    }
    if (AttractionComponent* attraction = AttractionAtCursor()) return ConfirmAttraction(*attraction);
    if (currentData_->type == ChipType::ParadeCourseGate) return ConfirmParade();
  }
  DestroyCells(EnumerateSelectedRange());
  return true;
}

// The removals

void RemovalPlan::DestroyCells(const Cells& cells) {
  for (const Location& cell : cells) map_.Destroy(cell, currentData_->layer, true);
}

// What can only stand on a path goes with it.
void RemovalPlan::DestroyFacilityOnPassage(const Cells& cells) {
  const ChipGroupData* group = currentData_->IsPassage() ? currentData_->GetChipGroupData() : nullptr;
  if (!group) return;
  for (const Location& cell : cells) {
    const Entity* building = map_.GetBuilding(cell);
    if (!building) continue;
    const ChipData& row = Map::RowOf(*building);
    // The building's own row is tested, as it may be protected where the path is not.
    if (group->chipIds.Contains(row.id) && CanDestroy(cell, row)) map_.Destroy(cell, ChipLayer::Upper, true);
  }
}

// The floor behind the wall becomes the new wall by itself.
bool RemovalPlan::DestroyZoneWalls(ZoneComponent& zone) {
  if (cut_.IsEmpty()) return false;
  for (const Location& cell : cut_.destroyLocations_) {
    const Entity* piece = map_.GetMapChip(cell);
    if (!piece) continue;
    // The map and the zone's blocks change together, and construction restarts once both agree.
    map_.DestroyZoneChip(cell, Map::RowOf(*piece), true);
    zone.RemoveBlock(cell);
  }
  world_.GetSystem<ConstructionSystem>().RestartZoneConstruction(*currentData_, false);
  return true;
}

bool RemovalPlan::DestroyEntireZone() {
  return world_.GetSystem<ZoneSystem>().DestroyEntireZone(*currentData_, EnumerateSelectedRange(), false);
}

bool RemovalPlan::DestroyCourse(bool isDebris) {
  if (cut_.IsEmpty()) return false;
  ChipData& track = *currentData_;
  CourseComponent* course = FindCourse(track.id);
  const Cells& built = cut_.buildLocations_;
  // Pieces not needed for the closing go back to stock: five destroyed and three built return two,
  // while three destroyed and five built return none.
  if (!isDebris) Require(track.GetFacilityData()).AddStock(std::max(cut_.destroyLocations_.Count() - built.Count(), 0));
  DestroyCells(cut_.destroyLocations_);

  const AttractionData* ride = track.GetAttractionData();
  // A ride that moves all heights together takes the course's highest, if there is a course; other
  // rides use their minimum, and a track without a ride lies at 0.
  const int height = !ride ? 0 : ride->IsChangeAllHeights() && course ? course->MaxHeight() : ride->MinHeight();
  for (const Location& cell : built) map_.BuildSinglepart(track, AtHeight(cell, height), 0, track.sebLayer, kAtOnce);
  if (isDebris) return true;

  if (course) RetraceCourse(*course, height);
  world_.GetSystem<ConstructionSystem>().RestartCourseConstruction(track, false);
  EventManager::Send(CourseChipBuildEvent{track.id, built.ToArray()});
  return true;
}

// Traced on the ground, where the old cells and the new ones meet whatever their heights.
void RemovalPlan::RetraceCourse(CourseComponent& course, int height) const {
  const Cells& ground = course.GroundLocations();
  // The course still lists its old cells until ChangeLocations, so the destroyed ones are filtered
  // out before the new ones are joined in.
  const Cells kept = ground.Where([this](const Location& cell) { return !cut_.destroyLocations_.Contains(cell); });
  Cells outline =
      CreateCourseOutlineFinder(map_, *currentData_, ground.First(), UnionOf(kept, cut_.buildLocations_)).GetOutline();
  for (Location& cell : outline) cell.Hi = height;
  course.ChangeLocations(std::move(outline));
}

bool RemovalPlan::DestroyParadeCourseAndGateAndGrandstand() {
  for (const Location& cell : EnumerateSelectedRange()) {
    if (Entity* stand = map_.GetBuilding(ChipType::ParadeGrandstand, cell)) map_.DestroyBuilding(*stand);
    // Course cells are left to DestroyAllOfCourse below; a gate elsewhere goes by itself.
    if (map_.ExistsMapChipOrBuilding(ChipCategory::Course, cell)) continue;
    if (map_.ExistsMapChipOrBuilding(ChipType::ParadeCourseGate, cell)) map_.Destroy(cell, ChipLayer::Upper, true);
  }
  world_.GetSystem<CourseSystem>().DestroyAllOfCourse(DataQuerySystem::GetChipIdByType(ChipType::Parade), false);
  return true;
}

bool RemovalPlan::DestroyAttraction(const AttractionComponent& attraction) {
  // Copied first, because the attraction may be gone after the next line, while its course is
  // still to be removed by this id.
  const int chipDataId = attraction.ChipDataId();
  world_.GetSystem<AttractionSystem>().DestroyAttraction(attraction.GetEntity(), EnumerateSelectedRange());
  world_.GetSystem<CourseSystem>().DestroyAllOfCourse(chipDataId, false);
  return true;
}

}  // namespace merrow
