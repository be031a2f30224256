#pragma once

#include "park/components/ZoneComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "support/ParkFixture.h"

namespace merrow {

// A cleared square of 24 by 24 cells from `At(0, 0)`, to lay things out on.
class BuildFixture : public ParkFixture {
 protected:
  BuildFixture() { Clear(24, 24); }

  Ref<BuildPlan> PlanArea(ChipData& chip, const Location& from, const Location& to) const {
    const auto plan = New<BuildPlan>(GetWorld(), chip, false);
    plan->SetCursor(from);
    plan->MarkStart();
    plan->SetCursor(to);
    plan->SetMode(BuildMode::SelectEndPoint);
    return plan;
  }
  void PutBin(const Location& cell) const {
    GetMap().BuildSinglepart(Data::Chip[Rows::Chip::kLitterBin], cell, 0, 0, Map::BuildFlags::SkipConstruction);
  }
  bool Has(const ChipData& chip, int x, int y) const { return GetMap().ExistsMapChipOrBuilding(chip, At(x, y)); }

  // Five by five cells from (2, 2), with `stock` pieces in hand.
  ChipData& LayOutZone(int stock = 20) const {
    ChipData& chip = Data::Chip[Rows::Chip::kFlowerGarden];
    chip.flag = ChipData::FLAG_RANGE_SELECT | ChipData::FLAG_FENCE_HEIGHT_CHANGE;
    chip.GetZoneData()->initSizeWidth = chip.GetZoneData()->initSizeHeight = 3;
    auto& zone = EntityFactory::CreateZone(chip, At(2, 2), {})->Require<ZoneComponent>();
    const List<Location> cells = LocationUtil::EnumerateLocationsInRect(At(2, 2), Size(5, 5));
    for (const Location& cell : cells) GetMap().BuildMapChip(chip, cell, 0, 0);
    zone.AddBlocks(cells);
    chip.GetFacilityData()->Stock = stock;
    return chip;
  }

  ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  ChipData& teacups = Data::Chip[Rows::Chip::kTeacups];
};

}  // namespace merrow
