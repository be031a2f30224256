/*
 * Loads a reason's columns in table order and saves the three counters that change during play.
 * The columns are not written here, so a save carries only the counters on top of what BaseData
 * writes.
 */
#include "park/tables/ReturnReasonData.h"

#include "framework/data/StreamUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void ReturnReasonData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  iconSebFrame = cells.GetInt();
  timelineId = cells.GetInt();
  facilityGroupId = cells.GetInt();
  rateOfStopBy = cells.GetInt();
  rateOfRecovery = cells.GetInt();
  statusRecoveryValues = cells.GetIntArray();
  explain = cells.GetString();
  flag = cells.GetInt();
}

void ReturnReasonData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteInt(stream, Stock);
  StreamUtil::WriteInt(stream, DailyTotal);
  // A single byte, unlike the two ints before it, so Deserialize has to read it with ReadByte and
  // in this same place.
  StreamUtil::WriteByte(stream, TimelinePostCount);
}

void ReturnReasonData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  Stock = StreamUtil::ReadInt(stream);
  DailyTotal = StreamUtil::ReadInt(stream);
  TimelinePostCount = StreamUtil::ReadByte(stream);
}

}  // namespace merrow
