/*
 * Corrects a loaded park step by step, each step belonging to the last version that needs it. Most
 * steps change the sheet, layer or height of things already on the map, two of them destroy
 * buildings, and the last moves stock between rows of the chip table. They run from the oldest to
 * the newest, so a later one works on what the earlier ones left.
 */
#include "park/world/OldSaveFixes.h"

#include "park/components/ChipComponent.h"
#include "park/components/SpriteComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/world/Map.h"
#include "park/world/World.h"

namespace merrow {
namespace {

// Sheets and pictures go by the numbers that those versions stored.
constexpr int kOneCellSheet = 2;

SpriteComponent& SpriteOf(const Ref<Entity>& chip) { return chip->Require<SpriteComponent>(); }
const ChipComponent& ChipOf(const Ref<Entity>& chip) { return chip->Require<ChipComponent>(); }

// A gate used to be two buildings.
void JoinAttractionGates(Map& map) {
  constexpr int kOldSheet = 14;
  constexpr int kNewSheet = 27;
  for (const Ref<Entity>& gate : map.EnumerateChipEntitiesByType(ChipType::AttractionGate)) {
    SpriteComponent& sprite = SpriteOf(gate);
    // A gate on any other sheet is left alone, so one that already has the new sheet is not
    // touched.
    if (sprite.SebId() != kOldSheet) continue;
    if (sprite.Frame() == 0) sprite.SetSebId(kNewSheet);
    // The half with frame 0 lives on as the whole gate, and the half with frame 1 goes.
    if (sprite.Frame() == 1) map.DestroyBuilding(*gate);
  }
}

void MoveExitSidewalkSheet(Map& map) {
  constexpr int kNewSheet = 52;
  for (const Ref<Entity>& chip : map.EnumerateChipEntitiesByType(ChipType::AttractionExitSidewalk)) {
    SpriteOf(chip).SetSebId(kNewSheet);
  }
}

void GiveBuildingsTheirFacing(Map& map) {
  constexpr int kMinigateSheet = 28;
  for (const Ref<Entity>& building : map.GetWorld().GetEntities(EntityType::Building)) {
    const ChipData& chipData = ChipOf(building).GetChipData();
    SpriteComponent& sprite = SpriteOf(building);
    // An entrance gate gets its sheet whatever it had before; other buildings change only if they
    // still stand on the one-cell sheet.
    if (chipData.type == ChipType::GateEnter) {
      sprite.SetSebId(kMinigateSheet);
    } else if (sprite.SebId() == kOneCellSheet) {
      sprite.SetSebId(chipData.sebId);
      // The layer now holds the facing, so it is set for what can rotate and for what stays on the
      // one-cell sheet. Others keep their layer.
      if (chipData.CanRotate() || chipData.sebId == kOneCellSheet) sprite.SetLayer(Direction::Right);
    }
  }
}

void GiveTrampolinesTheirFacing(Map& map) {
  for (const Ref<Entity>& chip : map.EnumerateChipEntitiesByType(ChipType::Trampoline)) {
    // In a save from 106 or before, this runs after GiveBuildingsTheirFacing and has the last word
    // on the trampolines' sheet.
    SpriteOf(chip).SetSebId(kOneCellSheet);
    SpriteOf(chip).SetLayer(Direction::Right);
  }
}

void GiveRocksTheirFacing(Map& map) {
  constexpr int kFirstRockImage = 114;
  constexpr int kSecondRockImage = 115;
  for (const Ref<Entity>& chip : map.EnumerateChipEntitiesByType(ChipType::RockyZone)) {
    const ChipData& chipData = ChipOf(chip).GetChipData();
    if (chipData.category == ChipCategory::Object && chipData.subcategory == ChipSubcategory::ZoneFacility &&
        (chipData.imgId == kFirstRockImage || chipData.imgId == kSecondRockImage)) {
      SpriteOf(chip).SetLayer(Direction::Right);
    }
  }
}

void FlattenZoneFloors(Map& map) {
  for (const ZoneComponent* zone : map.GetWorld().GetComponents<ZoneComponent>()) {
    if (!zone->GetChipData().CanFenceHeightChange()) continue;
    for (const Ref<ZoneComponent::Block>& block : zone->EnumerateBlocks()) {
      const Entity* floor = map.GetMapChip(zone->ChipDataId(), block->GetLocation());
      // Skips a block where no chip of this very zone lies, and one that is not floor.
      if (!floor || !block->HasType(ZoneComponent::Block::Types::Floor)) continue;
      if (auto& chip = floor->Require<ChipComponent>(); chip.StepsNum() != 0) chip.ChangeStepsNum(0, true);
    }
  }
}

void RemoveStrayGrandstands(Map& map) {
  constexpr int kOnRouteFrame = 1;
  for (const Ref<Entity>& stand : map.EnumerateChipEntitiesByType(ChipType::ParadeGrandstand)) {
    // Only a stand with the on-route frame needs a parade chip or building in its cell; stands
    // with other frames stay.
    if (SpriteOf(stand).Frame() == kOnRouteFrame &&
        !map.ExistsMapChipOrBuilding(ChipType::Parade, ChipOf(stand).GetLocation())) {
      map.DestroyBuilding(*stand);
    }
  }
}

// The stock lies in the chip table and not on the map, so the parameter is there only to fit the
// table of fixes.
void MergePassageStock(Map&) {
  for (const ChipData& zone : Data::Chip) {
    if (!zone.IsZone()) continue;
    const ChipData* passage =
        Data::Chip.FindFirst([&](const ChipData& row) { return row.IsZonePassage() && row.ZoneId() == zone.ZoneId(); });
    const int stock = passage ? passage->Stock() : 0;
    if (stock < 1) continue;
    // The sum stays the same: a zone with 5 and a passage with 3 become 8 and 0. A second zone row
    // with the same zone id then finds nothing left to take.
    Require(zone.GetFacilityData()).AddStock(stock);
    Require(passage->GetFacilityData()).SubStock(stock);
  }
}

struct Fix {
  int lastVersion;
  void (*apply)(Map& map);
};

// Keep the versions ascending, since the fixes run in this order.
constexpr Fix kFixes[] = {
    {103, JoinAttractionGates},        {104, MoveExitSidewalkSheet}, {106, GiveBuildingsTheirFacing},
    {107, GiveTrampolinesTheirFacing}, {109, GiveRocksTheirFacing},  {112, FlattenZoneFloors},
    {119, RemoveStrayGrandstands},     {125, MergePassageStock},
};

}  // namespace

void ApplyOldSaveFixes(Map& map, int savedAppliVersion) {
  for (const Fix& fix : kFixes) {
    // The bound is inclusive: a save from 107 skips the first three fixes and gets the five from
    // the trampolines on.
    if (savedAppliVersion <= fix.lastVersion) fix.apply(map);
  }
}

}  // namespace merrow
