/*
 * Fills a condition from its three cells, which must be read in column order.
 */
#include "park/tables/EmotionConditionData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void EmotionConditionData::ReadColumns(StringArrayStream& cells) {
  type = cells.GetEnum<EmotionConditionType>();
  value = cells.GetInt();
  rule = cells.GetInt();
}

}  // namespace merrow
