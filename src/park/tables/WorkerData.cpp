#include "park/tables/WorkerData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void WorkerData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  additionalWorkersNum = cells.GetInt();
  cost = cells.GetIntArray();
  flag = cells.GetInt();
}

}  // namespace merrow
