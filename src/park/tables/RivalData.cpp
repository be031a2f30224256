/*
 * Fills a rival park's row from its cells, in column order.
 */
#include "park/tables/RivalData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void RivalData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  location = cells.GetString();
  rating = cells.GetIntArray();
  flag = cells.GetInt();
}

}  // namespace merrow
