/*
 * Reads a record once, tries it in the scratch property, then writes the very bytes that loaded to
 * the backup id; a failed write is only logged.
 */
#include "park/state/SaveBackup.h"

#include "framework/base/Log.h"
#include "framework/data/RecordStore.h"
#include "park/state/SaveIndex.h"
#include "park/state/SavedRecord.h"

namespace merrow {

void BackUpRecord(int recordId, int backupId, Property& scratch) {
  const SavedRecord stored = SavedRecord::Read(recordId);
  if (!stored.LoadsInto(scratch)) return;
  try {
    RecordStore::WriteRecord(RS_SYSTEM, backupId, stored.GetBytes());
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

}  // namespace merrow
