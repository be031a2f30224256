/*
 * Keeps a table from cell to treasure entity, through which chests are dug and then opened. A
 * treasure enters the table when it is created or when a game is loaded. A dug chest opens when
 * something is built on its cell or when it is tapped. For taps, each render registers a touch
 * region over every dug chest in view, and the region carries the entity's id to the touch
 * handler.
 */
#include "park/systems/TreasureSystem.h"

#include "framework/app/TouchEvent.h"
#include "park/components/TreasureComponent.h"
#include "park/state/ParkHost.h"
#include "park/tables/Data.h"
#include "park/tables/TreasureData.h"
#include "park/world/Camera.h"
#include "park/world/EntityFactory.h"
#include "park/world/MapChip.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kChestTouchId = 35;
// The id sits above the low 16 bits: 35 << 16 is 2293760.
constexpr int kChestTouchValue = kChestTouchId << 16;
// From the chest's position.
constexpr Rect kChestBox(-24, -44, 48, 64);

}  // namespace

void TreasureSystem::OnCreate() {
  AddEvent(&TreasureSystem::OnMyTouchEvent);
  AddEvent(&TreasureSystem::OnChipBuilt);
}

void TreasureSystem::OnLoad() {
  treasureTable_.Clear();
  for (const Ref<Entity>& treasure : GetEntities(EntityType::Treasure))
    treasureTable_.Set(MapChip::ToCellLocation(treasure->Position()), treasure);
}

void TreasureSystem::CreateTreasure(const Location& location, int treasureDataId) {
  // Lookups build their key from the same two coordinates, so the two places must change together.
  treasureTable_.Set(
      {location.Xi, location.Yi},
      EntityFactory::CreateTreasure(Data::Treasure[treasureDataId], MapChip::ToIsometricViewCenter(location)));
}

Entity* TreasureSystem::TryGetTreasureEntity(const Location& location) const {
  return treasureTable_.GetOrDefault({location.Xi, location.Yi}).Get();
}

TreasureComponent* TreasureSystem::FindTreasure(const Location& location) const {
  const Entity* entity = TryGetTreasureEntity(location);
  return entity ? entity->GetComponent<TreasureComponent>() : nullptr;
}

// True means that the cell holds a treasure, even one that was dug before.
bool TreasureSystem::DigTreasure(const Location& location) {
  TreasureComponent* treasure = FindTreasure(location);
  if (treasure) treasure->Dig();
  return treasure != nullptr;
}

void TreasureSystem::OnChipBuilt(const ChipBuiltEvent& ev) {
  TreasureComponent* treasure = FindTreasure(ev.CellIndex);
  // A treasure that is still buried stays so under the new building.
  if (treasure && treasure->IsDug()) treasure->Open();
}

void TreasureSystem::OnDynamicRender(Graphics& g) {
  ParkHost& host = ParkHost::Current();
  for (const Ref<Entity>& chest : GetEntities(EntityType::Treasure)) {
    if (!chest->Require<TreasureComponent>().IsDug()) continue;
    // The box reaches up and to the left of the position: a chest at (100, 200) has its corner at
    // (76, 156).
    const PointF corner = chest->Position() + PointF(kChestBox.X, kChestBox.Y);
    if (!GetCamera().Contains(corner, kChestBox.Width, kChestBox.Height)) continue;

    const Point onScreen(PointF(GetCamera().ToScreenPosition(corner)) * host.ViewScaleRatio() / 100);
    // Index and version travel with the region in this order, and the touch handler reads them
    // back as args 0 and 1.
    host.AddTouchDelay(g, kChestTouchId, Rect(onScreen.X, onScreen.Y, kChestBox.Width, kChestBox.Height),
                       kChestTouchValue, TouchOption::Create()->Arg({chest->Id().Index, chest->Id().Version}));
  }
}

void TreasureSystem::OnMyTouchEvent(const MyTouchEvent& ev) {
  const Ref<TouchComponent>& region = ev.TouchEvent->component;
  if (ev.TouchEvent->type != TouchEvent::TYPE_CLICK || !region || region->id != kChestTouchId) return;
  if (!region->option || !region->option->args) return;

  // The chest may have gone since its region was drawn, so both the entity and its component are
  // tested.
  const Entity* chest = GetWorld().GetEntity({region->option->args[0], region->option->args[1]});
  if (auto* treasure = chest ? chest->GetComponent<TreasureComponent>() : nullptr) treasure->Open();
}

}  // namespace merrow
