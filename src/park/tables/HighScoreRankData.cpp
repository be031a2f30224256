/*
 * Loads the titles of the final score, cell by cell in the table's column order.
 */
#include "park/tables/HighScoreRankData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void HighScoreRankData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  rankFrame = cells.GetInt();
  rankTerm = cells.GetInt();
  comment = cells.GetString();
  flag = cells.GetInt();
}

}  // namespace merrow
