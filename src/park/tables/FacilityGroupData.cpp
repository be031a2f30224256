/*
 * Counts how many facilities of a group are built, starting from the chips that stand in the park.
 */
#include "park/tables/FacilityGroupData.h"

#include "park/tables/BuiltChips.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void FacilityGroupData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  facilityIds = cells.GetIntArray();
}

int FacilityGroupData::GetBuiltCount() const {
  HashSet<int> built{FacilityData::ID_ENTRANCE_EXPANSION};
  // Several chips may lead to one facility, which the set holds once: chips of facilities 4, 4 and
  // 9 against `facilityIds` 4, 7, 9 give 2.
  for (const int chipDataId : BuiltChips::Ids()) built.Add(Data::Chip[chipDataId].facilityId);
  return static_cast<int>(
      std::ranges::count_if(facilityIds, [&](int facilityId) { return built.Contains(facilityId); }));
}

}  // namespace merrow
