/*
 * Fills each row's text from its single column.
 */
#include "park/tables/StringData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void StringData::ReadColumns(StringArrayStream& cells) { text = cells.GetString(); }

}  // namespace merrow
