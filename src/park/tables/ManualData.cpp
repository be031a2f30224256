/*
 * Reads the text of one manual page from its row.
 */
#include "park/tables/ManualData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void ManualData::ReadColumns(StringArrayStream& cells) { text = cells.GetString(); }

}  // namespace merrow
