#pragma once

#include "framework/data/ISerializable.h"
#include "park/util/Merrow.h"

namespace merrow {

class ChipData;

// One use of a facility.
struct ActionRecord {
  int ChipDataId = 0;

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);
};

// The facilities that a visitor has used, in order.
class ActionRecorder {
 public:
  // Only a facility with FLAG_ADD_ACTION_RECORD is remembered.
  void AddRecord(const ChipData& chipData);
  void Dispose() { records_.Clear(); }

  const List<ActionRecord>& Records() const { return records_; }
  bool IsEmpty() const { return records_.IsEmpty(); }
  int Count() const { return records_.Count(); }
  auto begin() const { return records_.begin(); }
  auto end() const { return records_.end(); }

  void Serialize(OutputStream& stream) const;
  void Deserialize(InputStream& stream);

 private:
  List<ActionRecord> records_;
};

}  // namespace merrow
