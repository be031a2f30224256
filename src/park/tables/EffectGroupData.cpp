/*
 * Fills an effect group from its cells, res first and then imgIds.
 */
#include "park/tables/EffectGroupData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void EffectGroupData::ReadColumns(StringArrayStream& cells) {
  res = cells.GetInt();
  imgIds = cells.GetIntArray();
}

}  // namespace merrow
