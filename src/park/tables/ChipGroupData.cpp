/*
 * Reads a chip group's row, taking the category before the chip ids.
 */
#include "park/tables/ChipGroupData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void ChipGroupData::ReadColumns(StringArrayStream& cells) {
  category = cells.GetEnum<ChipGroupCategory>();
  chipIds = cells.GetIntArray();
}

}  // namespace merrow
