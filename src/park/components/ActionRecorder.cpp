/*
 * Filters the uses of facilities into a list of chip row ids, and writes and reads that list with
 * the save.
 */
#include "park/components/ActionRecorder.h"

#include "framework/data/StreamUtil.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/util/StreamUtil2.h"

namespace merrow {

void ActionRecord::Serialize(OutputStream& stream) const { StreamUtil::WriteInt(stream, ChipDataId); }

void ActionRecord::Deserialize(InputStream& stream) { ChipDataId = StreamUtil2::ReadRowId(stream, Data::Chip); }

void ActionRecorder::AddRecord(const ChipData& chipData) {
  const FacilityData* facility = chipData.GetFacilityData();
  // Chips without facility data are passed over. A repeated use adds another record, as the list
  // is a history and not a set.
  if (facility && facility->Check(FacilityData::FLAG_ADD_ACTION_RECORD)) records_.Add({chipData.id});
}

void ActionRecorder::Serialize(OutputStream& stream) const { StreamUtil2::WriteList(stream, records_); }

// Replaces what was recorded before.
void ActionRecorder::Deserialize(InputStream& stream) { records_ = StreamUtil2::ReadList<ActionRecord>(stream); }

}  // namespace merrow
