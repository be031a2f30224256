#pragma once

#include "framework/data/Property.h"
#include "park/util/Merrow.h"

namespace merrow {

// Copies a record of the store of saves over its backup, but only if it loads into `scratch`, so that a damaged save
// never replaces a good one. It reports no failure: a save must go on without its backup.
void BackUpRecord(int recordId, int backupId, Property& scratch);

}  // namespace merrow
