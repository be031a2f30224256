/*
 * Loads conversation windows from their table cells, whose order the reads in ReadColumns must
 * follow.
 */
#include "park/tables/TalkData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void TalkData::ReadColumns(StringArrayStream& cells) {
  charaType = cells.GetEnum<TalkCharaType>();
  eventCharaId = cells.GetInt();
  done = cells.GetBool();
  res = cells.GetInt();
  jingleId = cells.GetInt();
  word = cells.GetString();
  text = cells.GetStringArray();
  flag = cells.GetInt();
}

}  // namespace merrow
