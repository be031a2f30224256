#include "screens/title/SlotRecords.h"

#include <optional>

#include "framework/base/VelmoException.h"
#include "framework/data/RecordStore.h"
#include "park/state/AppData.h"

namespace merrow {

namespace {

std::optional<Bytes> ReadUnlessDamaged(int recordId) {
  try {
    return RecordStore::ReadRecord(RS_SYSTEM, recordId);
  } catch (const IllegalFileException&) {
    return std::nullopt;
  }
}

}  // namespace

SlotRecords::SlotRecords(int slot)
    : parkId_(AppData::GetSaveRecordId(slot)), backupId_(AppData::GetSaveBackupRecordId(slot)) {}

Bytes SlotRecords::ReadPark() const { return RecordStore::ReadRecord(RS_SYSTEM, parkId_); }

bool SlotRecords::HasOtherBackup() const {
  const std::optional<Bytes> park = ReadUnlessDamaged(parkId_);
  const std::optional<Bytes> backup = ReadUnlessDamaged(backupId_);
  return backup && !(park && park->SequenceEqual(*backup));
}

void SlotRecords::RestoreBackup() const {
  const std::optional<Bytes> park = ReadUnlessDamaged(parkId_);
  const Bytes backup = RecordStore::ReadRecord(RS_SYSTEM, backupId_);
  if (!backup.IsNullOrEmpty()) RecordStore::WriteRecord(RS_SYSTEM, parkId_, backup);
  if (park && !park->IsNullOrEmpty()) RecordStore::WriteRecord(RS_SYSTEM, backupId_, *park);
}

}  // namespace merrow
