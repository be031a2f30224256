#pragma once

#include "framework/data/Property.h"
#include "park/util/Merrow.h"

namespace merrow {

// A record of the store of saves as it reads now. Reading one never throws: whatever stands at its name and cannot be
// read as a record, a damaged file, a folder or a link that leads nowhere, is damaged, and counts as holding something,
// so that nobody takes it for an empty slot.
class SavedRecord {
 public:
  enum class State { Empty, Whole, Damaged };

  static SavedRecord Read(int recordId);

  State GetState() const { return state_; }
  bool HoldsAnything() const { return state_ != State::Empty; }
  bool IsWhole() const { return state_ == State::Whole; }
  // Empty unless whole.
  const Bytes& GetBytes() const { return bytes_; }
  // Whole, and loads into `scratch` as a record made from the same defaults would.
  bool LoadsInto(Property& scratch) const;

 private:
  SavedRecord(State state, Bytes bytes) : state_(state), bytes_(std::move(bytes)) {}

  State state_;
  Bytes bytes_;
};

}  // namespace merrow
