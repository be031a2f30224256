#include "framework/graphics/MeshRecord.h"

#include <utility>

namespace velmo {

void MeshRecord::Add(MeshBuilder::Group& group, int index, int length) { runs_.Add(New<Run>(group, index, length)); }

bool MeshRecord::Delete() {
  if (disposed_) return false;
  for (int i = runs_.Count() - 1; i >= 0; --i) {
    Run& run = *runs_[i];
    // After the first deletion its positions belong to other geometry.
    if (std::exchange(run.deleted, true)) continue;
    for (int offset = 0; offset < run.length; ++offset) run.group->RemoveIndex(run.start + offset);
  }
  return true;
}

void MeshRecord::Combine(const MeshRecord& record) {
  disposed_ = false;
  runs_.AddRange(record.runs_);
}

Ref<MeshRecord> MeshRecord::Combine(const Ref<MeshRecord>& record1, const Ref<MeshRecord>& record2) {
  if (!record1) return record2;
  if (record2) record1->Combine(*record2);
  return record1;
}

void MeshRecord::Dispose() {
  runs_.Clear();
  disposed_ = true;
}

}  // namespace velmo
