/*
 * Loads each area's popularity threshold and keeps its evolved state in the save.
 */
#include "park/tables/SurroundingAreaData.h"

#include "framework/data/StreamUtil.h"
#include "park/util/StringArrayStream.h"

namespace merrow {

void SurroundingAreaData::ReadColumns(StringArrayStream& cells) {
  areaId = cells.GetInt();
  evolutionPopularity = cells.GetInt();
  flag = cells.GetInt();
}

// The base part goes first, and Deserialize must read in the same order.
void SurroundingAreaData::Serialize(OutputStream& stream) const {
  BaseData::Serialize(stream);
  StreamUtil::WriteBoolean(stream, Evolved);
}

void SurroundingAreaData::Deserialize(InputStream& stream) {
  BaseData::Deserialize(stream);
  Evolved = StreamUtil::ReadBoolean(stream);
}

}  // namespace merrow
