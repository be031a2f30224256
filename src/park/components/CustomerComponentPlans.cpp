/*
 * Turns a chosen place into the sequence of tasks that takes a visitor there, through its use and
 * out again. SetupTasks sorts the target into attraction, zone or single chip and passes it to the
 * matching method. These methods append to the visitor's task list, so the order of the calls is
 * the order of the visit. Some zones yield no task when nothing in them can be used, and the
 * visitor is then free to decide again.
 */
#include <algorithm>

#include "park/components/AttractionComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/VehicleData.h"
#include "park/tables/ZoneData.h"
#include "park/world/Direction.h"
#include "park/world/Entity.h"
#include "park/world/EntityTask.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {

namespace {

constexpr int kFloorCellsPerUse = 8;
constexpr int kMaxZoneUses = 5;

// Every attraction has its gates and its point board at the same places, counted back from the corner of its plot.
// `end` is the cell just beyond that corner.
constexpr Location kInsideGate{-2, -3};
constexpr Location kBoardingPlace{-3, -3};
constexpr Location kAlightingPlace{-3, -2};
constexpr Location kExitGate{-2, -2};
constexpr Location kPointBoard{-2, -1};
// Being one short of `end` on both axes, this is the last cell that still belongs to the plot.
constexpr Location kCorner{-1, -1};

}  // namespace

void CustomerComponent::SetupTasks(Entity& target) {
  // Attraction is tested before zone, so an entity with both components gets the gates and the
  // ride. Whatever is neither must have a chip row, which SetupChipTasks reads.
  if (const auto* attraction = target.GetComponent<AttractionComponent>()) {
    SetupAttractionTasks(*attraction);
  } else if (const auto* zone = target.GetComponent<ZoneComponent>()) {
    SetupZoneTasks(*zone);
  } else {
    SetupChipTasks(target);
  }
}

void CustomerComponent::QueueAndStay(const Ref<Entity>& building) {
  Tasks().AddQueue(building);
  Tasks().AddStay(building);
}

void CustomerComponent::SetupAttractionTasks(const AttractionComponent& attraction) {
  EntityTask& tasks = Tasks();
  // A plot at (10, 20) of size 6 by 5 has its end at (16, 25), which puts the inside gate at (14,
  // 22) and the boarding place at (13, 22).
  const Location end(attraction.Loc().Xi + attraction.GetSize().Width,
                     attraction.Loc().Yi + attraction.GetSize().Height);

  tasks.AddRoute(attraction.GetFrontOfEntranceLoc(), true);
  // This queues the change, so the flag goes on when the visitor gets here and not while planning.
  // The matching AddFlagOff must stay on every path through this method, or the lock would outlast
  // the ride.
  tasks.AddFlagOn(Flags::IsEmotionCollectLocked);
  tasks.AddMove(attraction.GetEntranceLoc());
  QueueAndStay(GetMap().GetBuilding(ChipType::GateEnter, attraction.MinigateLoc()));
  if (attraction.GetDirection() != Direction::Up) tasks.AddMove(attraction.MinigateLoc() + Direction::Offset::Left);
  tasks.AddMove(end + kInsideGate);
  tasks.AddMove(end + kBoardingPlace);

  // Set at once, unlike the queued steps. The search for bins and seats reads it to tell which
  // attraction's facilities are in reach.
  attractionChipDataId_ = attraction.ChipDataId();
  AddAttractionUse(attraction, end);

  if (Require(Data::Chip[attractionChipDataId_].GetFacilityData()).emotionGroupId != -1) {
    // The board is optional: without one on that cell the visitor walks on and throws no points.
    if (Entity* board = GetMap().GetBuilding(ChipType::PointBoardBase, end + kPointBoard))
      tasks.AddThrowEmotionPoint(board);
  }
  tasks.AddFlagOff(Flags::IsEmotionCollectLocked);
  AddAttractionExit(attraction, end);
}

void CustomerComponent::AddAttractionUse(const AttractionComponent& attraction, const Location& end) {
  EntityTask& tasks = Tasks();
  const ChipData& chip = attraction.GetChipData();
  const VehicleData* vehicle = Require(chip.GetAttractionData()).CurrentVehicleData();
  const int vehicleId = vehicle ? vehicle->id : -1;
  const Ref<Entity> usageChip = GetMap().GetChip(chip, attraction.UsageLoc());

  // The stage is handled before other zones because its visitors watch once and board no vehicle.
  // It returns early, past the task for getting off.
  if (chip.category == ChipCategory::Zone && chip.type == ChipType::Stage) {
    const ZoneComponent* stage = GetWorld().GetSystem<ZoneSystem>().TryFindByChipDataId(chip.id);
    tasks.AddVisitZone(stage ? &stage->GetEntity() : nullptr, 1);
    tasks.AddRoute(end + kAlightingPlace, true);
    return;
  }
  if (chip.category == ChipCategory::Zone) {
    tasks.AddGetOnVehicle(vehicleId);
    // This may add nothing if the zone lacks an entrance or floor, and the visitor then goes
    // straight on to the alighting place.
    AddVisitZone(chip.id);
    tasks.AddRoute(end + kAlightingPlace, true);
  } else if (chip.category == ChipCategory::Course || chip.category == ChipCategory::Rotation) {
    tasks.AddStay(usageChip);
  } else {
    // Here visitors line up a second time, at the ride itself, after the gate queue. The Ferris
    // wheel gets no separate boarding task.
    tasks.AddQueue(usageChip);
    if (chip.type != ChipType::FerrisWheel) tasks.AddGetOnVehicle(vehicleId);
    tasks.AddStay(usageChip);
  }
  tasks.AddGetOffVehicle();
}

void CustomerComponent::AddAttractionExit(const AttractionComponent& attraction, const Location& end) {
  EntityTask& tasks = Tasks();
  tasks.AddMove(end + kExitGate);
  // The way out depends on where the attraction faces. For a direction not named below, the exit
  // gate is the last step.
  const Direction dir = attraction.GetDirection();
  if (dir == Direction::Right) {
    tasks.AddMove(end + kPointBoard);
    tasks.AddMove(end + kCorner + Direction::Offset::Right);
  } else if (dir == Direction::Down) {
    tasks.AddMove(end + kPointBoard + Direction::Offset::Down);
  } else if (dir == Direction::Up) {
    const bool hasOwnPath = attraction.GetAttractionData().Check(AttractionData::FLAG_HAS_PASSAGE_AROUND);
    tasks.AddMove(end + kPointBoard);
    tasks.AddMove(end + kCorner);
    // Follows the plot's last column back past its top edge. For the plot from (10, 20) to the end
    // (16, 25), this is (15, 20) with a passage of its own and (15, 19), one row outside, without.
    tasks.AddMove(Location(end.Xi + kCorner.Xi, attraction.Loc().Yi - (hasOwnPath ? 0 : 1)));
  }
}

void CustomerComponent::SetupZoneTasks(const ZoneComponent& zone) {
  const ChipData& chip = zone.GetChipData();
  if (chip.type == ChipType::PandacarZone) {
    for (const Location& cell : zone.EnumerateLocations()) {
      Entity* bay = GetMap().GetMapChip(chip.id, cell);
      // A bay counts only when its car is fully opaque, and the first such bay in cell order is
      // taken. With none, no task is added.
      if (bay && AlphaOfFirstObject(*bay) == SpriteComponent::kOpaque) return QueueAndStay(bay);
    }
  } else if (chip.type == ChipType::RestaurantZone) {
    Entities counters;
    for (const auto& block : zone.EnumerateBlocks()) {
      Entity* wall =
          block->HasType(ZoneComponent::Block::Types::Wall) ? GetMap().GetMapChip(block->GetLocation()) : nullptr;
      // All counters are gathered before one is picked, so the choice is not tied to the order of
      // the blocks.
      if (wall && ZoneData::IsRestaurantCounter(wall->Require<SpriteComponent>().Layer())) counters.Add(wall);
    }
    if (Entity* counter = PickOrDefault(counters)) QueueAndStay(counter);
  } else {
    AddVisitZone(chip.id);
  }
}

void CustomerComponent::SetupChipTasks(Entity& chip) {
  const ChipData& row = ChipRowOf(chip);
  const bool isZone = row.category == ChipCategory::Zone;
  // These two zone types are used at the chosen cell itself, so they must be caught before the
  // general zone case, which would have the visitor roam the whole zone.
  if (row.type == ChipType::PandacarZone || (isZone && row.type == ChipType::RestaurantZone))
    return QueueAndStay(&chip);
  if (isZone) return AddVisitZone(row.id);
  if (row.Structure()) return QueueAndStay(&chip);
  // Recorded just for chips that are walked up to directly; places with a queue do not set it.
  targetBuild_ = &chip;
  Tasks().AddRoute(chip.Position(), true);
  Tasks().AddStay(&chip);
}

void CustomerComponent::AddVisitZone(int chipDataId) {
  const ZoneComponent* zone = GetWorld().GetSystem<ZoneSystem>().TryFindByChipDataId(chipDataId);
  if (!zone) return;
  bool hasEntrance = false;
  int floorCells = 0;
  for (const auto& block : zone->EnumerateBlocks()) {
    hasEntrance |= block->HasType(ZoneComponent::Block::Types::Entrance);
    floorCells += block->HasType(ZoneComponent::Block::Types::Floor);
  }
  // The number of uses grows with the floor: 7 cells give 0 and are raised to 1, 20 give 2, and
  // 100 give 12 and are cut to 5. A zone without an entrance or floor gets no visit.
  if (hasEntrance && floorCells > 0)
    Tasks().AddVisitZone(&zone->GetEntity(), std::clamp(floorCells / kFloorCellsPerUse, 1, kMaxZoneUses));
}

}  // namespace merrow
