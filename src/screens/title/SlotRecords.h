#pragma once

#include "park/util/Merrow.h"

namespace merrow {

// The two stored copies of a slot's park: its last save, and the one before.
class SlotRecords {
 public:
  explicit SlotRecords(int slot);

  // Throws when the record is damaged.
  Bytes ReadPark() const;
  // Whether the last save reads whole: neither empty, nor cut short, changed or replaced by something else.
  bool ParkIsWhole() const;
  // Whether anything stands at the backup's name, whole or damaged.
  bool HoldsBackup() const;
  // Whether there is a backup, which reads as a park and is not just the same again.
  bool HasOtherBackup() const;
  // The two change places, but one that is empty or damaged overwrites nothing; a damaged park is set aside.
  void RestoreBackup() const;

 private:
  int parkId_;
  int backupId_;
};

}  // namespace merrow
