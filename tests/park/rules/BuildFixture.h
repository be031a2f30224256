/*
 * Lays out the ground, zones and courses that the building and editing tests share. The helpers
 * write straight to the map and to the static tables, so a test gets a known layout without going
 * through a plan's checks. PlanArea then gives a plan as it stands after the player has dragged
 * out an area.
 */
#pragma once

#include "park/components/CourseComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/rules/BuildPlan.h"
#include "park/systems/CourseSystem.h"
#include "park/tables/CourseData.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ZoneData.h"
#include "support/ParkFixture.h"

namespace merrow {

// A cleared square of 24 by 24 cells from `At(0, 0)`, to lay things out on.
class BuildFixture : public ParkFixture {
 protected:
  BuildFixture() { Clear(24, 24); }

  // The order matters: MarkStart takes the cursor's cell as the first corner, so the cursor is set
  // before it and moved to the other corner after it. The corners may come in either order.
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
    // Cells (2, 2) to (6, 6), 25 in all, so the walls run along x and y of 2 and 6.
    const List<Location> cells = LocationUtil::EnumerateLocationsInRect(At(2, 2), Size(5, 5));
    for (const Location& cell : cells) GetMap().BuildMapChip(chip, cell, 0, 0);
    zone.AddBlocks(cells);
    chip.GetFacilityData()->Stock = stock;
    return chip;
  }

  // A raised ring from (6, 6) to (11, 11), with its gates on the right side.
  ChipData& LayOutCourse() const {
    ChipData& track = Data::Chip[Rows::Chip::kParade];
    track.type = ChipType::JetCoaster;
    track.layer = ChipLayer::Upper;
    track.flag = ChipData::FLAG_RECT_SELECT | ChipData::FLAG_HEIGHT_CHANGE;
    Map::BuildArgs pieces;
    // The outline of six by six is 20 cells, given relative to the corner at (6, 6). The start
    // gate at (5, 2) therefore stands at (11, 8) and the goal gate just below it at (11, 9).
    for (const Location& cell : LocationUtil::EnumerateLocationsOnOutline(Rect(0, 0, 6, 6))) {
      const int layer = cell == Location(5, 2)   ? CourseData::kStartGateLayer
                        : cell == Location(5, 3) ? CourseData::kGoalGateLayer
                                                 : 0;
      pieces.Add({track.id, {cell.Xi, cell.Yi, 1}, 0, layer});
    }
    GetMap().BuildMultipart(track, At(6, 6), Direction::Right, &pieces, false);
    track.GetFacilityData()->Stock = 20;
    return track;
  }
  // Finds the course by its chip id, so LayOutCourse has to run first.
  CourseComponent& Course() const { return Require(System<CourseSystem>().FindByChipDataId(Rows::Chip::kParade)); }

  ChipData& path = Data::Chip[Rows::Chip::kSandstonePath];
  ChipData& teacups = Data::Chip[Rows::Chip::kTeacups];
};

}  // namespace merrow
