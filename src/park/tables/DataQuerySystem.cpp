/*
 * Groups chip ids by type, so that a lookup by type need not walk the whole chip table. Init must
 * run first, since until then every type looks empty. The other lookups build on GetChipIdsByType.
 */
#include "park/tables/DataQuerySystem.h"

#include "park/tables/ChipData.h"
#include "park/tables/Data.h"

namespace merrow {

void DataQuerySystem::Init() {
  chipDataTableByType_.Clear();
  for (const ChipData& chip : Data::Chip) chipDataTableByType_.GetOrAdd(chip.type).Add(chip.id);
}

int DataQuerySystem::GetChipIdByType(ChipType type) {
  const List<int>& ids = GetChipIdsByType(type);
  return ids.IsEmpty() ? -1 : ids.First();
}

// Without a chip of the type the id is -1, for which Find gives null.
ChipData* DataQuerySystem::GetChipDataByType(ChipType type) { return Data::Chip.Find(GetChipIdByType(type)); }

const List<int>& DataQuerySystem::GetChipIdsByType(ChipType type) {
  // One shared empty list, so that a reference can be returned for a type without chips.
  static const List<int> kNone;
  const List<int>* ids = chipDataTableByType_.Find(type);
  return ids ? *ids : kNone;
}

List<ChipData*> DataQuerySystem::FindChipDataBy(ChipType type) {
  List<ChipData*> chips;
  for (const int id : GetChipIdsByType(type)) chips.Add(&Data::Chip[id]);
  return chips;
}

}  // namespace merrow
