/*
 * Fills a course row from its cells, which are read in column order.
 */
#include "park/tables/CourseData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void CourseData::ReadColumns(StringArrayStream& cells) {
  chipDataId = cells.GetInt();
  res = cells.GetInt();
  pillarImgId = cells.GetInt();
  flag = cells.GetInt();
}

}  // namespace merrow
