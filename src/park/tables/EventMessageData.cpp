/*
 * Reads an event-message row from its cells, taking each value strictly in column order.
 */
#include "park/tables/EventMessageData.h"

#include "park/util/StringArrayStream.h"

namespace merrow {

void EventMessageData::ReadColumns(StringArrayStream& cells) {
  type = cells.GetEnum<EventMessageType>();
  title = cells.GetString();
  text = cells.GetString();
  flag = cells.GetInt();
}

}  // namespace merrow
