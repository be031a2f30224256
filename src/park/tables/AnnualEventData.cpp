/*
 * Fills a calendar entry from its row of cells and saves whether it has been executed. The cells
 * are read by position, so the reads must stay in the order of the columns.
 */
#include "park/tables/AnnualEventData.h"

#include "framework/data/StreamUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void AnnualEventData::ReadColumns(StringArrayStream& cells) {
  name = cells.GetString();
  category = cells.GetEnum<AnnualEventCategory>();
  type = cells.GetEnum<AnnualEventType>();
  year = cells.GetInt();
  season = cells.GetInt();
  hour = cells.GetInt();
  firstPreEventScript = cells.GetIntDoubleArray();
  preEventScript = cells.GetIntDoubleArray();
  firstPostEventScript = cells.GetIntDoubleArray();
  postEventScript = cells.GetIntDoubleArray();
  flag = cells.GetInt();
}

void AnnualEventData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  // One byte after the base data, 0 or 1. Deserialize has to read it at the same place.
  StreamUtil::WriteByte(stream, executed_);
}

void AnnualEventData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  executed_ = StreamUtil::ReadByte(stream);
}

}  // namespace merrow
