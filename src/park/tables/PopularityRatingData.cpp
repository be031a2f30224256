/*
 * Loads the popularity grades; the cells are read in sequence, so the reads must keep the order of
 * the table's columns.
 */
#include "park/tables/PopularityRatingData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void PopularityRatingData::ReadColumns(StringArrayStream& cells) {
  rank = cells.GetEnum<PopularityRank>();
  minPopularity = cells.GetInt();
  res = cells.GetInt();
  hataImgId = cells.GetInt();
  happinessRecoveryUpRate = cells.GetInt();
  exciteRate = cells.GetInt();
  flag = cells.GetInt();
}

}  // namespace merrow
