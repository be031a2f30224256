/*
 * Shuts the park down for the night: visitors are removed, queues, rides and traffic are emptied,
 * and the panda cars are put back. Close is the entry point and runs the steps in a fixed order,
 * visitors first, so that what is cleaned up afterwards no longer has anybody to serve. The day's
 * totals are recorded after the visitors' return reasons have been counted. The host then shows
 * the day's end.
 */
#include "park/components/AttractionComponent.h"
#include "park/components/ChipObjectComponent.h"
#include "park/components/ComponentSupport.h"
#include "park/components/CustomerComponent.h"
#include "park/components/QueueComponent.h"
#include "park/components/SpawnerComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/BalanceRecordManager.h"
#include "park/systems/ParkSystem.h"
#include "park/systems/ZoneSystem.h"
#include "park/tables/AttractionData.h"
#include "park/tables/ChipData.h"
#include "park/tables/ChipStructureData.h"
#include "park/tables/Data.h"
#include "park/tables/VehicleData.h"
#include "park/util/Define.h"
#include "park/util/Extensions.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {
namespace {

void DestroyAll(const World& world, EntityType type) {
  for (const Ref<Entity>& entity : world.GetEntities(type)) entity->Destroy();
}

// The panda car that the zone's layout places on a chip.
Ref<Entity> CreatePandaCar(const Entity& chip) {
  const ChipStructureData::ChipObject& object = Require(ChipRowOf(chip).Structure()).Objects.First();
  const auto isPandaCar = [](const VehicleData& row) { return row.type == VehicleType::PandaCar; };
  VehicleData* vehicle = &Data::Vehicle[object.DataId];
  // A panda car in the layout merely stands for its kind: the actual one is drawn at random from
  // the rows of that type. Another type of vehicle is used as it is.
  if (isPandaCar(*vehicle)) vehicle = IListExtension::Random(Data::Vehicle.Where(isPandaCar));
  const PointF position = chip.Position() + object.Pos + PointF(0, MapChip::Step.Y);
  return EntityFactory::CreatePandaCar(position, *vehicle, Direction(object.Dir), true);
}

}  // namespace

void ParkSystem::Close() {
  // Keeps HandleHour from closing again at the later hours of the same evening.
  closedToday_ = true;
  SendEverybodyHome();
  ClearQueues();
  ClearRides();
  ClearTraffic();
  // Scatter entities are not dealt with by the steps above, so they are destroyed here.
  DestroyAll(GetWorld(), EntityType::Scatter);
  ReturnPandaCars();
  // Comes after the clean-up, so whatever the steps above still add to the day is included.
  BalanceRecordManager::RecordTodayDailyTotal();

  ParkHost& host = ParkHost::Current();
  host.HideSeasonEffects();
  host.HideStaffEffects();
  host.ShowDayEnd();
  Apdat().PlayJingle(Jingle::ParkClose);
}

void ParkSystem::SendEverybodyHome() {
  for (const Ref<Entity>& entity : GetEntities(EntityType::Customer)) {
    const CustomerComponent& customer = entity->Require<CustomerComponent>();
    // Not on the bus, so the heat map does not count it.
    if (customer.IsInPark() && !customer.ShouldReturn()) {
      OnReturned({Define::RETURN_REASON_CLOSING_TIME, MapChip::ToCellLocation(entity->Position())});
    }
    // Applies to customers outside the park as well.
    entity->Destroy();
  }
}

void ParkSystem::ClearQueues() {
  for (QueueComponent* queue : GetWorld().GetComponents<QueueComponent>()) queue->Clear();
}

void ParkSystem::ClearRides() {
  for (const Ref<Entity>& attraction : GetEntities(EntityType::Attraction)) {
    AttractionSystem::GetRideQueue(*attraction).Clear();
    for (const Ref<Entity>& ride : AttractionSystem::EnumerateRides(*attraction)) {
      // The loop variable is a reference, so the seat in the ride itself is emptied. A copy would
      // leave the ride holding its former rider.
      for (Ref<Entity>& seat : AttractionSystem::GetRiders(*ride)) seat = nullptr;
    }
    const AttractionData* row = Data::Attraction.Find(attraction->Require<AttractionComponent>().DataId());
    // Attractions without this flag keep their vehicles overnight, with empty seats.
    if (row && row->Check(AttractionData::FLAG_REMOVE_VEHICLE_AT_CLOSING))
      AttractionSystem::DestroyAllGroups(*attraction);
  }
}

void ParkSystem::ClearTraffic() {
  for (const EntityType type : {EntityType::Bus, EntityType::Car, EntityType::Bicycle, EntityType::Train})
    DestroyAll(GetWorld(), type);
  // Spawners can sit on map chips and buildings too, so these are searched as well as the plain
  // spawner entities.
  for (const EntityType type : {EntityType::Spawner, EntityType::MapChip, EntityType::Building}) {
    for (const Ref<Entity>& entity : GetEntities(type)) {
      auto* spawner = entity->GetComponent<SpawnerComponent>();
      // Spawners of other types keep their state.
      if (spawner && spawner->Type() == SpawnerType::Human) spawner->Reset();
    }
  }
}

// The cars that visitors were riding have gone with them.
void ParkSystem::ReturnPandaCars() {
  const ZoneComponent* zone = GetSystem<ZoneSystem>().TryFindByChipType(ChipType::PandacarZone);
  if (!zone) return;
  for (const Location& cell : zone->EnumerateLocations()) {
    const Entity* chip = GetMap().GetMapChip(ChipType::PandacarZone, cell);
    // A cell may lack a chip of this zone or an object list, and is then skipped.
    auto* objects = chip ? chip->GetComponent<ChipObjectComponent>() : nullptr;
    if (!objects) continue;
    // Nothing is left to show again on this cell, so a new car is made.
    if (objects->Length() == 0) {
      objects->Add(CreatePandaCar(*chip));
      continue;
    }
    for (const Ref<Entity>& object : objects->Entities()) {
      // Staff objects standing on the chip keep their own visibility.
      if (!IsAlive(object) || object->Type() == EntityType::ObjectChipStaff) continue;
      object->SetVisible(true);
      // A car may be partly faded as well as hidden, so both are undone.
      object->Require<SpriteComponent>().SetAlpha(SpriteComponent::kOpaque);
    }
  }
}

}  // namespace merrow
