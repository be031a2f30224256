/*
 * Moves mascots into and out of their houses and shows an endless balloon over a house that stands
 * empty. The slot in MascotSlotComponent decides whether a house is occupied, and the add and
 * remove methods change slot, mascot and balloon together. Completing a house puts up the balloon
 * and has MascotData deliver mascots, while destroying one removes its mascot.
 */
#include "park/systems/MascotSystem.h"

#include "park/components/BalloonComponent.h"
#include "park/components/FacilityComponent.h"
#include "park/components/MascotSlotComponent.h"
#include "park/tables/BalloonData.h"
#include "park/tables/CharaData.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/DataQuerySystem.h"
#include "park/tables/MascotData.h"
#include "park/tables/ZoneData.h"
#include "park/world/EntityFactory.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {

void MascotSystem::OnCreate() {
  AddEvent(&MascotSystem::OnConstructionCompleted);
  AddEvent(&MascotSystem::OnChipDestroy);
}

void MascotSystem::OnLoad() {
  for (const Ref<Entity>& house : GetWorld().GetEntities<MascotSlotComponent>()) {
    auto* balloon = house->GetComponent<BalloonComponent>();
    if (!balloon) continue;
    // A balloon that is still showing only needs its duration made endless again. A hidden one is
    // shown anew, unless a mascot lives in the house.
    if (balloon->Visible()) {
      balloon->MakeEndless();
    } else {
      CreateMascotHouseEmptyBalloon(*house);
    }
  }
}

List<Ref<Entity>> MascotSystem::EnumerateMascotHouses(const MascotData& mascotData) const {
  const List<int> fitting = DataQuerySystem::GetChipIdsByType(ChipType::MascotHouse).Where([&](int id) {
    const ZoneData* zone = Data::Chip[id].GetZoneData();
    // A zone row names its mascot by charaId, so that is the key to compare here and in
    // CreateMascot.
    return zone && zone->mascotDataId == mascotData.charaId;
  });
  List<Ref<Entity>> houses = GetMap().EnumerateChipEntitiesByDataIds(fitting);
  houses.SortBy([](const Ref<Entity>& house) { return house->Require<FacilityComponent>().SerialNumber(); });
  return houses;
}

bool MascotSystem::IsMascotLivingIn(const Entity& house) {
  const auto* slot = house.GetComponent<MascotSlotComponent>();
  return slot && slot->Mascot();
}

bool MascotSystem::AddMascotToHouse(Entity& house, const MascotData* mascotData) {
  // Both refusals come before CreateMascot, so a failed call leaves no mascot without a house.
  if (!mascotData || IsMascotLivingIn(house)) return false;
  house.Require<MascotSlotComponent>().SetMascot(CreateMascot(*mascotData, house));
  DestroyMascotHouseEmptyBalloon(house);
  return true;
}

bool MascotSystem::RemoveMascotFromHouse(Entity& house) {
  if (!IsMascotLivingIn(house)) return false;
  auto& slot = house.Require<MascotSlotComponent>();
  slot.Mascot()->Destroy();
  // The order matters twice. The mascot is reached through the slot and must be destroyed before
  // the slot is cleared, and CreateMascotHouseEmptyBalloon does nothing while the slot is still
  // filled.
  slot.SetMascot(nullptr);
  CreateMascotHouseEmptyBalloon(house);
  return true;
}

Ref<Entity> MascotSystem::CreateMascot(const MascotData& mascotData, Entity& house) {
  // The door lies half a step up in X and half a step down in Y from the house's position. With
  // half steps of 8 and 4, a house at (10, 20) has its door at (18, 16).
  const PointF door(house.Position().X + MapChip::HalfStep.X, house.Position().Y - MapChip::HalfStep.Y);
  const Ref<Entity> mascot = EntityFactory::CreateMascot(Require(mascotData.GetCharaData()), door, &house, false);
  // The event carries a zone id, so a mascot that no zone row names is created without one.
  if (const ZoneData* zone =
          Data::Zone.FindFirst([&](const ZoneData& row) { return row.mascotDataId == mascotData.charaId; })) {
    SendEvent(MascotCreatedEvent{zone->id});
  }
  return mascot;
}

void MascotSystem::CreateMascotHouseEmptyBalloon(Entity& house) {
  if (IsMascotLivingIn(house)) return;
  house.GetOrAddComponent<BalloonComponent>().Show(BalloonData::BalloonFlags::STAFF_HOUSE_EMPTY,
                                                   BalloonComponent::kEndless, 0);
}

void MascotSystem::OnConstructionCompleted(const ConstructionCompletedEvent& ev) {
  if (Data::Chip[ev.ChipDataId].type != ChipType::MascotHouse) return;
  Entity* house = GetMap().GetBuilding(ev.ChipDataId, ev.Location);
  if (!house) return;
  // A new house counts as empty until AddMascotToHouse fills it, which also takes the balloon
  // down.
  CreateMascotHouseEmptyBalloon(*house);
  MascotData::DeliverMascotsToHouses();
}

void MascotSystem::OnChipDestroy(const ChipDestroyEvent& ev) {
  // For an empty house the call returns false and changes nothing.
  if (Data::Chip[ev.ChipDataId].type == ChipType::MascotHouse) RemoveMascotFromHouse(*ev.Entity);
}

}  // namespace merrow
