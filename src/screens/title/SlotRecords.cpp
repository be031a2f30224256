/*
 * Reads, checks and swaps the last save and the backup of one slot. The constructor turns the slot
 * into two record ids, and the methods read the store afresh, so no answer is cached between
 * calls.
 */
#include "screens/title/SlotRecords.h"

#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"
#include "park/state/SaveIndex.h"
#include "park/state/SavedRecord.h"

namespace merrow {

SlotRecords::SlotRecords(int slot)
    : parkId_(AppData::GetSaveRecordId(slot)), backupId_(AppData::GetSaveBackupRecordId(slot)) {}

Bytes SlotRecords::ReadPark() const { return RecordStore::ReadRecord(RS_SYSTEM, parkId_); }

bool SlotRecords::ParkIsWhole() const { return SavedRecord::Read(parkId_).IsWhole(); }

bool SlotRecords::HoldsBackup() const { return SavedRecord::Read(backupId_).HoldsAnything(); }

bool SlotRecords::HasOtherBackup() const {
  const SavedRecord park = SavedRecord::Read(parkId_);
  const SavedRecord backup = SavedRecord::Read(backupId_);
  // A backup that fails to load into a scratch park is no offer; the real park is untouched by the
  // trial.
  if (!backup.LoadsInto(*AppData::MakeParkSave())) return false;
  return !(park.IsWhole() && park.GetBytes().SequenceEqual(backup.GetBytes()));
}

void SlotRecords::RestoreBackup() const {
  // Both records are read before either is written, or the second write would copy back what the
  // first had just stored.
  const SavedRecord park = SavedRecord::Read(parkId_);
  const Bytes backup = RecordStore::ReadRecord(RS_SYSTEM, backupId_);
  if (!backup.IsNullOrEmpty()) RecordStore::WriteRecord(RS_SYSTEM, parkId_, backup);
  if (park.IsWhole()) RecordStore::WriteRecord(RS_SYSTEM, backupId_, park.GetBytes());
}

}  // namespace merrow
