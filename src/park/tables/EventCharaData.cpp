/*
 * Fills a speaker's row cell by cell in column order, ending with flag, which is inherited.
 */
#include "park/tables/EventCharaData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void EventCharaData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  res = cells.GetInt();
  imgId = cells.GetInt();
  sebId = cells.GetInt();
  imgU = cells.GetInt();
  imgV = cells.GetInt();
  flag = cells.GetInt();
}

}  // namespace merrow
