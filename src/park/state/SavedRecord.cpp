/*
 * Turns a read of the store into one of three states, so that a record with no bytes stays
 * distinct from one whose read threw, and tries whole records in a property, where a throwing load
 * gives false.
 */
#include "park/state/SavedRecord.h"

#include "framework/base/Log.h"
#include "framework/data/RecordStore.h"
#include "park/state/SaveIndex.h"

namespace merrow {

SavedRecord SavedRecord::Read(int recordId) {
  try {
    Bytes bytes = RecordStore::ReadRecord(RS_SYSTEM, recordId);
    if (bytes.IsNullOrEmpty()) return {State::Empty, Bytes::Empty()};
    return {State::Whole, std::move(bytes)};
  } catch (const Exception& error) {
    Log::Info(error);
    return {State::Damaged, Bytes::Empty()};
  }
}

bool SavedRecord::LoadsInto(Property& scratch) const {
  if (state_ != State::Whole) return false;
  try {
    scratch.Load(bytes_);
    return true;
  } catch (const Exception& error) {
    Log::Info(error);
    return false;
  }
}

}  // namespace merrow
