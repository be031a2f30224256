/*
 * Picks a chip's opacity from its kind and, for passages alone, from what stands on the cell.
 */
#include "screens/park/BuildFacilityState.h"

#include "park/tables/ChipData.h"
#include "park/world/Map.h"

namespace merrow {

int BuildFacilityState::GetChipAlpha(const ChipData& chipData, const Location& location) {
  // Passages return here, before the facility tests; one under a building fades.
  if (chipData.IsPassage()) return GetMap().ExistsBuilding(location) ? kFadedChip : kOpaqueChip;
  const bool isUsable =
      chipData.category == ChipCategory::Facility && chipData.Check(ChipData::FLAG_AVAILABLE_FACILITY);
  return isUsable || chipData.subcategory == ChipSubcategory::ZoneFacility ? kOpaqueChip : kFadedChip;
}

}  // namespace merrow
