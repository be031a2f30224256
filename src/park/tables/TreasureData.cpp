#include "park/tables/TreasureData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void TreasureData::ReadColumns(StringArrayStream& cells) {
  areaId = cells.GetInt();
  res = cells.GetInt();
  imgId = cells.GetInt();
  rewardScript = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

}  // namespace merrow
