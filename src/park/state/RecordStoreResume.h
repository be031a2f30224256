#pragma once

#include "framework/data/RecordStore.h"
#include "park/util/Merrow.h"

namespace merrow {

// Hears of a failed write of a save. The game holds nothing that it could release to help, so it just lets the writer
// try again.
class RecordStoreResume : public RecordStoreListener {
 public:
  bool OnWriteRecordError(DataOutputStream* /*dos*/, const Exception& /*err*/) override { return true; }
};

}  // namespace merrow
