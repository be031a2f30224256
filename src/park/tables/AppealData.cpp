/*
 * Fills an appeal from its row, cell by cell in column order, and at a new game makes it found or
 * unfound by its flag.
 */
#include "park/tables/AppealData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void AppealData::ReadColumns(StringArrayStream& cells) {
  buttonText = cells.GetString();
  text = cells.GetString();
  point = cells.GetInt();
  iconFrame = cells.GetInt();
  type = cells.GetInt();
  termScript = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

void AppealData::NewGame() { state_ = Check(FLAG_INIT_FOUND) ? STATE_FOUND : STATE_UNFOUND; }

}  // namespace merrow
