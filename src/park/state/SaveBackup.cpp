#include "park/state/SaveBackup.h"

#include "framework/base/Log.h"
#include "framework/data/RecordStore.h"
#include "park/state/SaveIndex.h"

namespace merrow {

void BackUpRecord(int recordId, int backupId, Property& scratch) {
  try {
    const Bytes stored = RecordStore::ReadRecord(RS_SYSTEM, recordId);
    if (stored.IsNullOrEmpty()) return;
    scratch.Load(stored);
    RecordStore::WriteRecord(RS_SYSTEM, backupId, stored);
  } catch (const Exception& error) {
    Log::Info(error);
  }
}

}  // namespace merrow
